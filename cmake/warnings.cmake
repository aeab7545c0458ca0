add_library(thistledown_options INTERFACE)
target_compile_options(thistledown_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
  -Wold-style-cast -Wcast-align -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough
  $<$<BOOL:${THISTLEDOWN_WERROR}>:-Werror>)
if(THISTLEDOWN_SANITIZE)
  target_compile_options(thistledown_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(thistledown_options INTERFACE -fsanitize=address,undefined)
endif()
