// The host's static C++ runtime and unwinder were built against a newer glibc and call a few
// of its functions that glibc 2.31 lacks. Linked into every program built against the
// Debian 11 root, these stand in for them, built from what 2.31 has, so the programs run
// there and on every newer system alike.
#include <link.h>
#include <sys/random.h>

#include <cstddef>
#include <cstdint>

extern "C" {

// Tells the C++ runtime whether it may skip atomic operations; 0 (threads may exist) is
// always safe.
char __libc_single_threaded = 0;

// std::random_device's source.
uint32_t arc4random() {
  uint32_t value = 0;
  auto* bytes = reinterpret_cast<unsigned char*>(&value);
  std::size_t filled = 0;
  while (filled < sizeof value) {
    ssize_t got = getrandom(bytes + filled, sizeof value - filled, 0);
    if (got > 0) filled += static_cast<std::size_t>(got);
  }
  return value;
}

// std::filesystem's; glibc 2.31 has them only behind its versioned __xstat family (version
// 1 on x86-64), which newer glibc keeps for old programs.
struct stat;
int __xstat(int version, const char* path, struct stat* result);
int __lxstat(int version, const char* path, struct stat* result);
int __fxstat64(int version, int descriptor, struct stat* result);
int stat(const char* path, struct stat* result) { return __xstat(1, path, result); }
int lstat(const char* path, struct stat* result) { return __lxstat(1, path, result); }
int fstat64(int descriptor, struct stat* result) { return __fxstat64(1, descriptor, result); }

// The layout glibc 2.35 gives it on x86-64.
struct dl_find_object {
  unsigned long long dlfo_flags;
  void* dlfo_map_start;
  void* dlfo_map_end;
  struct link_map* dlfo_link_map;
  void* dlfo_eh_frame;
  unsigned long long dlfo_reserved[7];
};

// The unwinder asks it for the exception tables of the object holding a code address; it
// has no other way to find them, so every thrown exception depends on the answer.
int _dl_find_object(void* address, dl_find_object* result) {
  struct Search {
    ElfW(Addr) address;
    dl_find_object* result;
    bool found;
  } search{reinterpret_cast<ElfW(Addr)>(address), result, false};
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* data) {
        auto& search = *static_cast<Search*>(data);
        ElfW(Addr) start = UINTPTR_MAX, end = 0, eh_frame = 0;
        bool holds = false;
        for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
          const ElfW(Phdr)& segment = info->dlpi_phdr[i];
          ElfW(Addr) from = info->dlpi_addr + segment.p_vaddr;
          if (segment.p_type == PT_LOAD) {
            if (from < start) start = from;
            if (from + segment.p_memsz > end) end = from + segment.p_memsz;
            if (search.address >= from && search.address < from + segment.p_memsz) holds = true;
          } else if (segment.p_type == PT_GNU_EH_FRAME) {
            eh_frame = from;
          }
        }
        if (!holds) return 0;
        *search.result = dl_find_object{};
        search.result->dlfo_map_start = reinterpret_cast<void*>(start);
        search.result->dlfo_map_end = reinterpret_cast<void*>(end);
        search.result->dlfo_eh_frame = reinterpret_cast<void*>(eh_frame);
        search.found = true;
        return 1;
      },
      &search);
  return search.found ? 0 : -1;
}
}
