# Lists the sources below a folder that belong to this build: a windows/ subfolder is for Windows only, a native/
# subfolder for the other builds only.
function(lumaris_glob result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    if(WIN32)
        list(FILTER sources EXCLUDE REGEX "/native/")
    else()
        list(FILTER sources EXCLUDE REGEX "/windows/")
    endif()
    list(TRANSFORM sources PREPEND ${PROJECT_SOURCE_DIR}/)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Makes a static library of a top-level folder.
function(lumaris_add_layer name)
    cmake_parse_arguments(layer "" "" USES ${ARGN})
    lumaris_glob(sources ${name})
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/Empty.cpp)
    target_link_libraries(${name} PUBLIC project_options ${layer_USES})
    set_target_properties(${name} PROPERTIES LUMARIS_USES "${layer_USES}")
endfunction()
