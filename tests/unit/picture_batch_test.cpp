#include "pictures/picture_batch.h"

#include <gtest/gtest.h>

#include "pictures/block_pool.h"

#include <string>
#include <vector>

#include "platform/file_error.h"
#include "support/temp_folder.h"

namespace pictures {

using platform::FileError;
namespace {

class PictureBatchTest : public testing::Test, protected test_support::TempFolder {
 protected:
  // Picture n is n pixels wide: a black pixel, then red n. Its width tells where it came from.
  std::vector<PictureRequest> numbered_pictures(int count) {
    std::vector<PictureRequest> pictures;
    for (int n = 1; n <= count; ++n) {
      Pixels pixels(n + 1, 1);
      for (int x = 1; x <= n; ++x) pixels.at(x, 0)[0] = std::uint8_t(n);
      pictures.push_back({file("picture" + std::to_string(n) + ".png"), kAnySide});
      write_png(pictures.back().path, pixels);
    }
    return pictures;
  }
};

TEST_F(PictureBatchTest, HandsBackEveryPictureMaskedInTheListsOrder) {
  const std::vector<PictureRequest> pictures = numbered_pictures(40);
  PictureBatch batch(pictures);
  for (int n = 1; n <= 40; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(batch.next_path(), pictures[std::size_t(n - 1)].path);
    const DecodedPicture picture = batch.take_next();
    ASSERT_EQ(picture.width, n + 1);
    EXPECT_EQ(picture.rgba[3], 0) << "pure black is a hole";
    EXPECT_EQ(picture.rgba[4], n);
    EXPECT_EQ(picture.rgba[7], 255);
  }
}

// Pictures of one size share blocks: a block must not be reused while its picture is
// still held, nor show an earlier picture's pixels.
TEST_F(PictureBatchTest, PicturesOfOneSizeKeepTheirOwnPixelsWhileOthersReuseBlocks) {
  std::vector<PictureRequest> pictures;
  for (int n = 1; n <= 60; ++n) {
    Pixels pixels(3, 2);
    for (int i = 0; i < 6; ++i) pixels.rgba[std::size_t(i) * 4] = std::uint8_t(n);
    pictures.push_back({file("same" + std::to_string(n) + ".png"), kAnySide});
    write_png(pictures.back().path, pixels);
  }
  pictures[20].path = file("missing.png");  // a failed picture gives its block back too
  PictureBatch batch(pictures);
  std::vector<std::pair<int, DecodedPicture>> held;
  for (int n = 1; n <= 60; ++n) {
    if (n == 21) {
      EXPECT_THROW(batch.take_next(), FileError);
      continue;
    }
    DecodedPicture picture = batch.take_next();
    if (n % 3 == 0) held.emplace_back(n, std::move(picture));  // the others go back at once
  }
  for (const auto& [n, picture] : held) {
    SCOPED_TRACE(n);
    ASSERT_EQ(picture.width, 3);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(picture.rgba[std::size_t(i) * 4], n);
  }
}

TEST(BlockPool, HandsOutAGivenBackBlockAgainForTheSameSize) {
  BlockPool pool;
  std::uint8_t* first = pool.take(4096);
  std::uint8_t* second = pool.take(4096);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);
  pool.give_back(first, 4096);
  EXPECT_EQ(pool.take(4096), first);
  pool.give_back(first, 4096);
  pool.give_back(second, 4096);
}

TEST_F(PictureBatchTest, EachBrokenOrOversizePictureThrowsInItsTurnAndTheRestCanBeLeft) {
  std::vector<PictureRequest> pictures = numbered_pictures(30);
  pictures[4].path = file("missing.jpg");
  test_support::write_bytes(pictures[5].path, "\xff\xd8\xff and no more");
  pictures[6].largest_side = 7;  // picture 7 is 8 pixels wide; each picture has its own limit
  PictureBatch batch(pictures);
  for (int n = 0; n < 4; ++n) batch.take_next();
  for (const char* problem :
       {"file not found", "broken JPEG data: ", "8 x 1 pixels; this picture may be at most 7 x 7"}) {
    const std::string path = batch.next_path();
    try {
      batch.take_next();
      ADD_FAILURE() << path << " decoded";
    } catch (const FileError& error) {
      EXPECT_EQ(error.path(), path);
      EXPECT_EQ(error.problem().rfind(problem, 0), 0u) << error.problem();
    }
  }
  EXPECT_EQ(batch.take_next().width, 9);
  // Leaving the batch here stops its workers with 22 pictures untaken.
}

}  // namespace
}  // namespace pictures
