add_library(thistledown_options INTERFACE)
target_compile_options(thistledown_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
  -Wold-style-cast -Wcast-align -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough
  $<$<BOOL:${THISTLEDOWN_WERROR}>:-Werror>)
if(THISTLEDOWN_SANITIZE)
  target_compile_options(thistledown_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(thistledown_options INTERFACE -fsanitize=address,undefined)
endif()

# The readers' fuzz targets: every library is built with coverage for the fuzzer, under ASan. (Clang 14 cannot
# put UBSan's checks into coroutines built for the fuzzer; the dev build's tests run UBSan over the same code.)
if(THISTLEDOWN_FUZZ)
  target_compile_options(thistledown_options INTERFACE -fsanitize=fuzzer-no-link,address -fno-omit-frame-pointer)
  target_link_options(thistledown_options INTERFACE -fsanitize=address)
endif()
