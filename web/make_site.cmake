# Lays out one static site in OUT: the page's files, the compiled core, the
# icons, the fonts if made, and a service worker that caches every file.
# Run with -P; SOURCE, OUT, HOOKS, CORE_JS, ICON, FONTS, LICENSE (the game's
# own) and INTERFACE (the page's side of the core's interface, made from the
# core) are given, and REFUSAL_FACE (the style rule of the face of the
# message a refused page shows) where made.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})

file(GLOB page_files ${SOURCE}/*.html ${SOURCE}/*.css ${SOURCE}/*.js ${SOURCE}/*.webmanifest)
list(REMOVE_ITEM page_files ${SOURCE}/sw.js ${SOURCE}/test_hooks.js)
file(COPY ${page_files} ${INTERFACE}/interface.js DESTINATION ${OUT})
if(HOOKS)
  file(COPY ${SOURCE}/test_hooks.js DESTINATION ${OUT})
  set(test_hooks true)
else()
  set(test_hooks false)
endif()
file(WRITE ${OUT}/config.js "// Whether this build carries the browser tests' hooks.\nexport const testHooks = ${test_hooks};\n")

get_filename_component(core_dir ${CORE_JS} DIRECTORY)
get_filename_component(core_name ${CORE_JS} NAME_WE)
file(COPY ${CORE_JS} ${core_dir}/${core_name}.wasm DESTINATION ${OUT})

file(MAKE_DIRECTORY ${OUT}/icons)
file(COPY_FILE ${ICON} ${OUT}/icons/icon.svg)
find_program(RSVG_CONVERT rsvg-convert)
if(RSVG_CONVERT)
  foreach(size 192 512)
    execute_process(COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${OUT}/icons/icon-${size}.png ${ICON}
                    COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endif()

if(EXISTS ${FONTS})
  file(COPY ${FONTS}/ DESTINATION ${OUT}/fonts)
endif()

# The licence page holds the game's licence; the faces' it shows from the
# text file beside them.
file(READ ${LICENSE} MIT_LICENSE)
string(REPLACE "&" "&amp;" MIT_LICENSE "${MIT_LICENSE}")
string(REPLACE "<" "&lt;" MIT_LICENSE "${MIT_LICENSE}")
string(REPLACE ">" "&gt;" MIT_LICENSE "${MIT_LICENSE}")
configure_file(${SOURCE}/licences.html ${OUT}/licences.html @ONLY)

# Every module the page imports is asked for at once, not one import after
# another, but after the style sheet and the face the menu is drawn in.
file(GLOB modules RELATIVE ${OUT} ${OUT}/*.js)
list(REMOVE_ITEM modules main.js test_hooks.js)
list(SORT modules)
set(preloads "")
foreach(module ${modules})
  string(APPEND preloads "<link rel=\"modulepreload\" href=\"./${module}\" fetchpriority=\"low\">\n")
endforeach()
file(READ ${OUT}/index.html index)
string(REPLACE "<!-- @MODULES@ -->\n" "${preloads}" index "${index}")
# The style sheet goes into the page, so that the menu's first frame waits
# for nothing but its face.
file(READ ${OUT}/style.css style)
file(READ ${INTERFACE}/interface.css interface_style)
string(REPLACE "/* [the core's sizes] */\n" "${interface_style}" style "${style}")
set(refusal_face "")
if(DEFINED REFUSAL_FACE)
  file(READ ${REFUSAL_FACE} refusal_face)
endif()
string(REPLACE "/* [the face of the refusal] */\n" "${refusal_face}" style "${style}")
file(READ ${INTERFACE}/menu.html menu)
string(REPLACE "<!-- @MENU@ -->" "${menu}" index "${index}")
string(REPLACE "<link rel=\"stylesheet\" href=\"./style.css\">" "<style>\n${style}</style>" index "${index}")
file(REMOVE ${OUT}/style.css)
file(WRITE ${OUT}/index.html "${index}")

# The site's version, from its content. Every script, the compiled core, the
# faces and the icons are asked for under addresses that carry it, so that a
# page only ever runs the files of its own build, whatever a cache between
# holds, and the worker can take them from the browser's HTTP cache; the
# worker's cache is named after it, so a new build replaces the old as a whole.
file(GLOB_RECURSE site_files RELATIVE ${OUT} ${OUT}/*)
list(SORT site_files)
set(digests "")
foreach(f ${site_files})
  file(SHA256 ${OUT}/${f} digest)
  string(APPEND digests "${f}:${digest}\n")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 SITE_VERSION)
set(versioned "\\.(js|wasm|woff2|svg|png)$")
file(GLOB code RELATIVE ${OUT} ${OUT}/*.js)
foreach(f index.html licences.html manifest.webmanifest ${code})
  file(READ ${OUT}/${f} text)
  string(REGEX REPLACE "(['\"(]\\./[A-Za-z0-9_./-]+\\.(js|wasm|woff2|svg|png))(['\")])" "\\1?v=${SITE_VERSION}\\3"
         text "${text}")
  # The compiled core finds its module beside itself.
  string(REPLACE "\"${core_name}.wasm\"" "\"${core_name}.wasm?v=${SITE_VERSION}\"" text "${text}")
  # The worker keeps one address, so that the browser finds each new build's.
  string(REPLACE "./sw.js?v=${SITE_VERSION}" "./sw.js" text "${text}")
  file(WRITE ${OUT}/${f} "${text}")
endforeach()
set(cached "")
foreach(f ${site_files})
  # The page is kept once, as the folder's address that opens it.
  if(f STREQUAL "index.html")
    continue()
  elseif(f MATCHES "${versioned}")
    string(APPEND cached "  './${f}?v=${SITE_VERSION}',\n")
  else()
    string(APPEND cached "  './${f}',\n")
  endif()
endforeach()
set(SITE_FILES "  './',\n${cached}")
configure_file(${SOURCE}/sw.js ${OUT}/sw.js @ONLY)
