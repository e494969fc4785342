# Links one of the shipped libraries straight into dist/. It takes from the layers just what its exports need.
function(lumaris_add_shipped_library target exports path)
    cmake_path(GET path PARENT_PATH folder)
    cmake_path(GET path STEM name)
    cmake_path(GET path EXTENSION extension)
    add_library(${target} MODULE ${exports} ${PROJECT_BINARY_DIR}/Empty.cpp)
    target_link_libraries(${target} PRIVATE hosts resources factory_content)
    target_link_options(${target} PRIVATE -s -Wl,--gc-sections -Wl,--no-insert-timestamp)
    set_target_properties(${target} PROPERTIES
        PREFIX "" OUTPUT_NAME ${name} SUFFIX ${extension} LIBRARY_OUTPUT_DIRECTORY ${LUMARIS_DIST}/${folder})
    add_dependencies(product ${target})
endfunction()

set(LUMARIS_DIST ${PROJECT_SOURCE_DIR}/dist)
add_custom_target(product)
lumaris_add_shipped_library(vst2 hosts/windows/Vst2.def Lumaris.dll)
lumaris_add_shipped_library(vst3 hosts/windows/Vst3.def Lumaris.vst3/Contents/x86_64-win/Lumaris.vst3)
