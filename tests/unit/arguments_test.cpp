/*
 * Checks that Arguments splits a command line, against a fixed option list, into plain words,
 * single values, flags and repeated values. Each bad line must be refused with one UsageError
 * whose message names the problem.
 */
#include "common/arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace arguments {
namespace {

// --add-to takes one value of the default kind, --replace is a flag and --draws may be given many
// times.
const std::vector<Option> kOptions = {
    {"--add-to"}, {"--replace", Option::Kind::Flag}, {"--draws", Option::Kind::Repeated}};

TEST(ArgumentsTest, ReadsWordsValuesAndFlagsOrRefusesWithOneMessage) {
  struct Case {
    std::vector<std::string> args;
    std::string problem;             // "" when read
    std::vector<std::string> words;  // when read
    std::vector<std::string> draws;  // when read
    std::string add_to;              // when read; "-" for none
    bool replace = false;
  };
  // In a refusing case the expected fields are left empty, since only the message is compared.
  const Case cases[] = {
      {{"a.png", "--add-to", "maps", "b.txt", "--replace"}, "", {"a.png", "b.txt"}, {}, "maps", true},
      {{"--draws", "1:a", "x", "--draws", "2:b"}, "", {"x"}, {"1:a", "2:b"}, "-", false},
      {{"--add-to", "--replace"}, "", {}, {}, "--replace", false},  // a value may look like an option
      {{"a", "--add-to"}, "--add-to needs a value", {}, {}, ""},
      {{"--add-to", "m", "--add-to", "n"}, "--add-to given twice", {}, {}, ""},
      {{"--replace", "--replace"}, "--replace given twice", {}, {}, ""},
      {{"a", "--speed", "2"}, "unknown argument '--speed'", {}, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    // A case that reads without error but expects a problem fails the first check. A case that
    // throws when it should have read fails the message check against "".
    try {
      const Arguments given(c.args, kOptions);
      EXPECT_EQ(c.problem, "") << "read";
      EXPECT_EQ(given.words(), c.words);
      EXPECT_EQ(given.values("--draws"), c.draws);
      // When --add-to is absent the value is empty, and value_or turns that into the "-" the cases
      // use.
      EXPECT_EQ(given.value("--add-to").value_or("-"), c.add_to);
      EXPECT_EQ(given.has("--replace"), c.replace);
    } catch (const UsageError& error) {
      EXPECT_EQ(error.what(), c.problem);
    }
  }
}

}  // namespace
}  // namespace arguments
