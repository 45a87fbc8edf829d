# Every target of the project links this for its warnings.
add_library(pamuroko_warnings INTERFACE)
target_compile_options(pamuroko_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
  -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
  -Wnull-dereference -Wdouble-promotion -Wimplicit-fallthrough
  # GCC 12 reports std::string appends inside the standard library as
  # overlapping copies at -O3; a known false positive.
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>
  $<$<BOOL:${PAMUROKO_WARNINGS_AS_ERRORS}>:-Werror>)
