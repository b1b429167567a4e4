# One interface target carries the warning flags of every target of the project.
add_library(kordel_warnings INTERFACE)
add_library(kordel::warnings ALIAS kordel_warnings)
target_compile_options(kordel_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wnon-virtual-dtor $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
    $<$<BOOL:${KORDEL_WERROR}>:-Werror>)

# The core holds its numbers in a six-byte real: a silent narrowing of long double is a bug there.
add_library(kordel_core_warnings INTERFACE)
add_library(kordel::core_warnings ALIAS kordel_core_warnings)
target_link_libraries(kordel_core_warnings INTERFACE kordel_warnings)
target_compile_options(kordel_core_warnings INTERFACE -Wfloat-conversion -Wconversion -Wno-sign-conversion)
