# The editor component: Scintilla 5.3.3 with its Qt widget ScintillaEditBase, and Lexilla 5.2.2's
# library with the lexers the colouring needs, built from Debian 12's source package scite (the
# version scripts/scite-source names). scripts/deps fetches that source into a cache folder
# outside the repository; here it is copied into the build tree, our patches are applied to the
# copy, and it is built as static libraries with our warnings off.
file(STRINGS ${CMAKE_SOURCE_DIR}/scripts/scite-source TAVRO_SCITE_VERSION REGEX "^scite_version=")
string(REPLACE "scite_version=" "" TAVRO_SCITE_VERSION "${TAVRO_SCITE_VERSION}")
if(NOT TAVRO_SCITE_VERSION)
  message(FATAL_ERROR "scripts/scite-source names no scite_version")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/scripts/scite-source)
if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
  set(tavro_cache "$ENV{XDG_CACHE_HOME}")
else()
  set(tavro_cache "$ENV{HOME}/.cache")
endif()
set(TAVRO_SCITE_DIR "${tavro_cache}/tavro/src/scite-${TAVRO_SCITE_VERSION}" CACHE PATH
  "Unpacked Debian source package scite ${TAVRO_SCITE_VERSION} (fetched by scripts/deps)")
if(NOT EXISTS "${TAVRO_SCITE_DIR}/.tavro-complete")
  message(FATAL_ERROR "The editor component's source (Debian source package scite ${TAVRO_SCITE_VERSION}) "
    "is not in ${TAVRO_SCITE_DIR}. Run `bash scripts/deps` first (as root it fetches it; otherwise it "
    "prints the commands), or point TAVRO_SCITE_DIR at an unpacked copy.")
endif()

find_package(Qt6 REQUIRED COMPONENTS Core5Compat)
find_program(TAVRO_PATCH patch REQUIRED)

# Lexers kept from Lexilla: HTML with its embedded languages and XML, CSS, C++ (for JavaScript),
# and the null lexer, which marks plain text styled at no cost.
set(tavro_lexer_files LexHTML LexCSS LexCPP LexNull)
set(tavro_lexer_modules lmHTML lmXML lmPHPSCRIPT lmCss lmCPP lmCPPNoCase lmNull)

file(GLOB tavro_scite_patches CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/third_party/scintilla-patches/*.patch)
list(SORT tavro_scite_patches)
set(tavro_scite_key "${TAVRO_SCITE_DIR};${tavro_lexer_modules}")
foreach(p IN LISTS tavro_scite_patches)
  file(SHA256 "${p}" h)
  string(APPEND tavro_scite_key ";${h}")
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${tavro_scite_patches}
  "${TAVRO_SCITE_DIR}/.tavro-complete")
string(SHA256 tavro_scite_key "${tavro_scite_key}")

set(tavro_scite "${CMAKE_BINARY_DIR}/scite")
set(tavro_stamp "${tavro_scite}/.tavro-key")
set(tavro_old_key "")
if(EXISTS "${tavro_stamp}")
  file(READ "${tavro_stamp}" tavro_old_key)
endif()
if(NOT tavro_old_key STREQUAL tavro_scite_key)
  message(STATUS "Preparing the editor component from ${TAVRO_SCITE_DIR}")
  file(REMOVE_RECURSE "${tavro_scite}")
  file(MAKE_DIRECTORY "${tavro_scite}/scintilla/qt" "${tavro_scite}/lexilla/src" "${tavro_scite}/lexilla/lexers")
  file(COPY "${TAVRO_SCITE_DIR}/scintilla/include" "${TAVRO_SCITE_DIR}/scintilla/src"
    DESTINATION "${tavro_scite}/scintilla")
  file(COPY "${TAVRO_SCITE_DIR}/scintilla/qt/ScintillaEditBase" DESTINATION "${tavro_scite}/scintilla/qt")
  file(COPY "${TAVRO_SCITE_DIR}/lexilla/include" "${TAVRO_SCITE_DIR}/lexilla/lexlib"
    DESTINATION "${tavro_scite}/lexilla")
  foreach(f IN LISTS tavro_lexer_files)
    file(COPY "${TAVRO_SCITE_DIR}/lexilla/lexers/${f}.cxx" DESTINATION "${tavro_scite}/lexilla/lexers")
  endforeach()
  # Lexilla's catalogue names every lexer it ships; it keeps only the ones built here.
  file(STRINGS "${TAVRO_SCITE_DIR}/lexilla/src/Lexilla.cxx" lines)
  set(catalogue "")
  foreach(line IN LISTS lines)
    if(line MATCHES "(extern LexerModule |&)(lm[A-Za-z0-9_]+)[;,]")
      if(NOT CMAKE_MATCH_2 IN_LIST tavro_lexer_modules)
        continue()
      endif()
    endif()
    string(APPEND catalogue "${line}\n")
  endforeach()
  file(WRITE "${tavro_scite}/lexilla/src/Lexilla.cxx" "${catalogue}")
  foreach(p IN LISTS tavro_scite_patches)
    execute_process(COMMAND ${TAVRO_PATCH} -p1 --forward --batch --silent -i "${p}"
      WORKING_DIRECTORY "${tavro_scite}" RESULT_VARIABLE r OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT r EQUAL 0)
      file(REMOVE_RECURSE "${tavro_scite}")
      message(FATAL_ERROR "Patch ${p} does not apply to scite ${TAVRO_SCITE_VERSION}:\n${out}")
    endif()
  endforeach()
  file(WRITE "${tavro_stamp}" "${tavro_scite_key}")
endif()

file(GLOB tavro_scintilla_sources "${tavro_scite}/scintilla/src/*.cxx")
add_library(tavro_scintilla STATIC ${tavro_scintilla_sources}
  "${tavro_scite}/scintilla/qt/ScintillaEditBase/PlatQt.cpp"
  "${tavro_scite}/scintilla/qt/ScintillaEditBase/ScintillaQt.cpp"
  "${tavro_scite}/scintilla/qt/ScintillaEditBase/ScintillaEditBase.cpp"
  "${tavro_scite}/scintilla/qt/ScintillaEditBase/ScintillaQt.h"
  "${tavro_scite}/scintilla/qt/ScintillaEditBase/ScintillaEditBase.h")
target_include_directories(tavro_scintilla SYSTEM PUBLIC "${tavro_scite}/scintilla/include"
  "${tavro_scite}/scintilla/src" "${tavro_scite}/scintilla/qt/ScintillaEditBase")
target_compile_definitions(tavro_scintilla PUBLIC SCINTILLA_QT=1 PRIVATE MAKING_LIBRARY=1)
target_compile_options(tavro_scintilla PRIVATE -w)
target_link_libraries(tavro_scintilla PUBLIC Qt6::Widgets Qt6::Core5Compat)
set_target_properties(tavro_scintilla PROPERTIES AUTOMOC ON)

file(GLOB tavro_lexlib_sources "${tavro_scite}/lexilla/lexlib/*.cxx")
file(GLOB tavro_lexer_sources "${tavro_scite}/lexilla/lexers/*.cxx")
add_library(tavro_lexilla STATIC "${tavro_scite}/lexilla/src/Lexilla.cxx" ${tavro_lexlib_sources}
  ${tavro_lexer_sources})
target_include_directories(tavro_lexilla SYSTEM PUBLIC "${tavro_scite}/lexilla/include"
  PRIVATE "${tavro_scite}/lexilla/lexlib" "${tavro_scite}/scintilla/include")
target_compile_options(tavro_lexilla PRIVATE -w)
