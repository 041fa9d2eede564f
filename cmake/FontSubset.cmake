# The game's font: Noto Sans CJK SC cut down to the characters the game can
# show (the content, the code's literals and the common characters), so the
# Android package ships a small font. Re-runs when a shown character changes.
set(WG_CJK_FONT_SOURCE "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
    CACHE FILEPATH "The Noto Sans CJK collection the game's font is cut from")
# Face 2 of the collection is the Simplified Chinese one (Noto Sans CJK SC).
set(WG_CJK_FONT_INDEX 2 CACHE STRING "Face index of Noto Sans CJK SC in the collection")

if(NOT EXISTS "${WG_CJK_FONT_SOURCE}")
  message(FATAL_ERROR "No CJK font at ${WG_CJK_FONT_SOURCE}: install the Debian package "
                      "fonts-noto-cjk (bash scripts/deps.sh), or point WG_CJK_FONT_SOURCE at it.")
endif()

# Debian's fonttools lives with the system Python, which may not be first on PATH.
find_program(WG_FONT_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT WG_FONT_PYTHON)
  find_program(WG_FONT_PYTHON NAMES python3 REQUIRED)
endif()
execute_process(COMMAND "${WG_FONT_PYTHON}" -c "import fontTools.subset"
                RESULT_VARIABLE fonttools_missing OUTPUT_QUIET ERROR_QUIET)
if(fonttools_missing)
  message(FATAL_ERROR "${WG_FONT_PYTHON} cannot import fontTools: install the Debian package "
                      "python3-fonttools (bash scripts/deps.sh).")
endif()

set(WG_FONT_DIR "${CMAKE_BINARY_DIR}/fonts")
set(WG_FONT_FILE "${WG_FONT_DIR}/NotoSansCJKsc-Regular-Subset.otf")
set(WG_FONT_TEXT "${WG_FONT_DIR}/font-text.txt")
set(WG_FONT_COMMON "${CMAKE_SOURCE_DIR}/fonts/CommonHanzi3500.txt")
set(WG_FONT_LICENSE "${CMAKE_SOURCE_DIR}/fonts/NotoSansCJK-LICENSE.txt")

file(GLOB_RECURSE font_shown_texts CONFIGURE_DEPENDS
     "${CMAKE_SOURCE_DIR}/assets/*.json" "${CMAKE_SOURCE_DIR}/src/*.h" "${CMAKE_SOURCE_DIR}/src/*.cpp")

# Written only when the set of characters changes, so most edits stop here.
add_custom_command(
  OUTPUT "${WG_FONT_TEXT}"
  COMMAND "${WG_FONT_PYTHON}" "${CMAKE_SOURCE_DIR}/scripts/font_text.py"
          --assets "${CMAKE_SOURCE_DIR}/assets" --sources "${CMAKE_SOURCE_DIR}/src"
          --common "${WG_FONT_COMMON}" --out "${WG_FONT_TEXT}"
  DEPENDS "${CMAKE_SOURCE_DIR}/scripts/font_text.py" "${WG_FONT_COMMON}" ${font_shown_texts}
  COMMENT "Collecting the characters the game shows"
  VERBATIM)

add_custom_command(
  OUTPUT "${WG_FONT_FILE}" "${WG_FONT_DIR}/NotoSansCJK-LICENSE.txt"
  COMMAND "${WG_FONT_PYTHON}" -m fontTools.subset "${WG_CJK_FONT_SOURCE}"
          "--font-number=${WG_CJK_FONT_INDEX}" "--text-file=${WG_FONT_TEXT}"
          "--output-file=${WG_FONT_FILE}"
  COMMAND "${CMAKE_COMMAND}" -E copy "${WG_FONT_LICENSE}" "${WG_FONT_DIR}/NotoSansCJK-LICENSE.txt"
  DEPENDS "${WG_FONT_TEXT}" "${WG_FONT_LICENSE}"
  COMMENT "Subsetting Noto Sans CJK SC to the game's characters"
  VERBATIM)

add_custom_target(game_font ALL DEPENDS "${WG_FONT_FILE}")
