# With CMAKE_CXX_CLANG_TIDY set (the ci preset), every source is checked by
# the repository's .clang-tidy. The code moc generates into the build tree is
# not ours: there, a check that finds nothing stands in for the project's.
if(CMAKE_CXX_CLANG_TIDY)
  file(WRITE ${CMAKE_BINARY_DIR}/.clang-tidy "Checks: '-*,bugprone-unused-raii'\n")
endif()
