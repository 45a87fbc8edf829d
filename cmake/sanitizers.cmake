# Every target of the project links this; with PAMUROKO_SANITIZE it builds and
# links under AddressSanitizer and UndefinedBehaviorSanitizer.
option(PAMUROKO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
add_library(pamuroko_sanitizers INTERFACE)
if(PAMUROKO_SANITIZE)
  target_compile_options(pamuroko_sanitizers INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  target_link_options(pamuroko_sanitizers INTERFACE -fsanitize=address,undefined)
endif()
