# Read by ctest before it runs any test: the environment every test process inherits.

# Touching a fresh 4 KiB page is slow on virtual machines (tens of microseconds), and the test
# programs and the Python checks build large trees with the C library's malloc. Asking it for 2 MiB
# pages where transparent huge pages are enabled on request (their usual "madvise" mode) cut a
# parallel run's page faults and its wall time by a seventh; memory is all it changes. The program
# itself uses mimalloc, which its own start-up sets the same way.
if(DEFINED ENV{GLIBC_TUNABLES} AND NOT "$ENV{GLIBC_TUNABLES}" STREQUAL "")
  set(ENV{GLIBC_TUNABLES} "$ENV{GLIBC_TUNABLES}:glibc.malloc.hugetlb=1")
else()
  set(ENV{GLIBC_TUNABLES} "glibc.malloc.hugetlb=1")
endif()
