# pamuroko_font_subset(OUTPUT <file> SOURCE <ttf> FAMILY <new family name>
#                      FLAVOR <ttf|woff2> CHARACTERS <file> [BOLD] [PLAIN])
#
# Adds a build rule that writes OUTPUT: the font SOURCE cut down to the
# characters in the UTF-8 text file CHARACTERS (and the few of
# fonts/autohinter_references.txt, so that it renders pixel for pixel as the
# whole face does), its family renamed to FAMILY
# (a font derived from the IPA faces may not carry their names), as TrueType
# or as WOFF2; with BOLD, its outlines emboldened as FreeType's synthetic
# bold draws them, a face of its own; with PLAIN, without hinting and without
# the auto-hinter's references, the least bytes for a short text. Depend on OUTPUT from a target to have it built. Needs Python 3
# with fontTools (Debian: python3-fonttools), and Brotli for WOFF2
# (python3-brotli).

set(PAMUROKO_FONT_SUBSET_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/../fonts/subset_font.py)
set(PAMUROKO_FONT_AUTOHINTER_REFERENCES ${CMAKE_CURRENT_LIST_DIR}/../fonts/autohinter_references.txt)

# The Python that has fontTools, and Brotli when WOFF2 is asked for: a Python
# of one's own first in PATH may lack the system's modules.
function(_pamuroko_python_with modules result)
  string(REPLACE ";" "_" key "${modules}")
  if(DEFINED CACHE{PAMUROKO_PYTHON_WITH_${key}})
    set(${result} ${PAMUROKO_PYTHON_WITH_${key}} PARENT_SCOPE)
    return()
  endif()
  list(JOIN modules ", " imports)
  find_program(_pamuroko_python_in_path python3)
  foreach(python ${_pamuroko_python_in_path} /usr/bin/python3)
    if(EXISTS ${python})
      execute_process(COMMAND ${python} -c "import ${imports}" RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
      if(NOT failed)
        set(PAMUROKO_PYTHON_WITH_${key} ${python} CACHE FILEPATH "Python 3 with ${imports}")
        set(${result} ${python} PARENT_SCOPE)
        return()
      endif()
    endif()
  endforeach()
  message(FATAL_ERROR "No Python 3 with ${imports} (Debian: python3-fonttools python3-brotli); "
                      "scripts/install-deps.sh installs them")
endfunction()

function(pamuroko_font_subset)
  cmake_parse_arguments(PARSE_ARGV 0 arg "BOLD;PLAIN" "OUTPUT;SOURCE;FAMILY;FLAVOR;CHARACTERS" "")
  foreach(required OUTPUT SOURCE FAMILY FLAVOR CHARACTERS)
    if(NOT arg_${required})
      message(FATAL_ERROR "pamuroko_font_subset: ${required} is missing")
    endif()
  endforeach()
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "pamuroko_font_subset: unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(arg_FLAVOR STREQUAL "ttf")
    _pamuroko_python_with("fontTools" python)
  elseif(arg_FLAVOR STREQUAL "woff2")
    _pamuroko_python_with("fontTools;brotli" python)
  else()
    message(FATAL_ERROR "pamuroko_font_subset: FLAVOR is ttf or woff2, not ${arg_FLAVOR}")
  endif()
  if(NOT EXISTS ${arg_SOURCE})
    message(FATAL_ERROR "pamuroko_font_subset: ${arg_SOURCE} not found (Debian: fonts-ipafont-gothic, "
                        "fonts-ipafont-mincho)")
  endif()

  get_filename_component(output ${arg_OUTPUT} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_BINARY_DIR})
  get_filename_component(characters ${arg_CHARACTERS} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_BINARY_DIR})
  get_filename_component(name ${output} NAME)
  get_filename_component(output_dir ${output} DIRECTORY)
  set(flags "")
  if(arg_BOLD)
    list(APPEND flags --bold)
  endif()
  if(arg_PLAIN)
    list(APPEND flags --plain)
  endif()
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}
    COMMAND ${python} ${PAMUROKO_FONT_SUBSET_SCRIPT} --source ${arg_SOURCE} --family ${arg_FAMILY}
            --flavor ${arg_FLAVOR} --characters ${characters} --output ${output} ${flags}
    DEPENDS ${PAMUROKO_FONT_SUBSET_SCRIPT} ${PAMUROKO_FONT_AUTOHINTER_REFERENCES} ${arg_SOURCE} ${characters}
    COMMENT "Cutting ${name} (${arg_FAMILY}) from ${arg_SOURCE}"
    VERBATIM)
endfunction()

# pamuroko_window_faces(DIRECTORY <dir> FLAVOR <ttf|woff2> CHARACTERS <file> FILES <variable>)
#
# The faces every window's text is set in, made one way for both front ends:
# the IPA P Gothic cut to the CHARACTERS, regular and emboldened, and the IPA
# P Mincho emboldened (the windows write no regular Mincho), under the names
# of the carried faces in game/faces.h. Sets <variable> to the three files,
# pamuroko-gothic, pamuroko-gothic-bold and pamuroko-mincho-bold, each with
# the FLAVOR as its extension.
function(pamuroko_window_faces)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "DIRECTORY;FLAVOR;CHARACTERS;FILES" "")
  set(ipa_fonts /usr/share/fonts/opentype)
  set(gothic ${ipa_fonts}/ipafont-gothic/ipagp.ttf)
  set(mincho ${ipa_fonts}/ipafont-mincho/ipamp.ttf)
  set(dir ${arg_DIRECTORY})
  pamuroko_font_subset(OUTPUT ${dir}/pamuroko-gothic.${arg_FLAVOR} SOURCE ${gothic} FAMILY "Pamuroko Gothic"
                       FLAVOR ${arg_FLAVOR} CHARACTERS ${arg_CHARACTERS})
  pamuroko_font_subset(OUTPUT ${dir}/pamuroko-gothic-bold.${arg_FLAVOR} SOURCE ${gothic} FAMILY "Pamuroko Gothic"
                       FLAVOR ${arg_FLAVOR} CHARACTERS ${arg_CHARACTERS} BOLD)
  pamuroko_font_subset(OUTPUT ${dir}/pamuroko-mincho-bold.${arg_FLAVOR} SOURCE ${mincho} FAMILY "Pamuroko Mincho"
                       FLAVOR ${arg_FLAVOR} CHARACTERS ${arg_CHARACTERS} BOLD)
  set(${arg_FILES} ${dir}/pamuroko-gothic.${arg_FLAVOR} ${dir}/pamuroko-gothic-bold.${arg_FLAVOR}
                   ${dir}/pamuroko-mincho-bold.${arg_FLAVOR} PARENT_SCOPE)
endfunction()
