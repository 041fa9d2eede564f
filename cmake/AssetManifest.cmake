# The listing of the asset directory, "assets/manifest.json": a phone packs the
# assets into its application package, where files open by path but cannot be
# listed. It is written into the asset directory itself, so every copy of the
# directory (the package, a relative asset root) carries its own listing, and
# it is not kept in git, so no stale copy can be committed. Only adding or
# removing a file changes it; the CONFIGURE_DEPENDS glob re-runs this step
# exactly then, and file(CONFIGURE) leaves the file untouched when the listing
# is the same.
set(WG_ASSETS_DIR "${CMAKE_SOURCE_DIR}/assets")
set(WG_ASSET_MANIFEST "${WG_ASSETS_DIR}/manifest.json")

# Present before the glob, so that the glob's own record of the directory
# does not change when the manifest first appears.
if(NOT EXISTS "${WG_ASSET_MANIFEST}")
  file(TOUCH "${WG_ASSET_MANIFEST}")
endif()
file(GLOB_RECURSE wg_asset_files CONFIGURE_DEPENDS RELATIVE "${WG_ASSETS_DIR}" "${WG_ASSETS_DIR}/*")
list(REMOVE_ITEM wg_asset_files "manifest.json")
list(SORT wg_asset_files)

set(wg_manifest_lines)
foreach(path IN LISTS wg_asset_files)
  string(REPLACE "\\" "\\\\" path "${path}")
  string(REPLACE "\"" "\\\"" path "${path}")
  list(APPEND wg_manifest_lines "  \"${path}\"")
endforeach()
list(JOIN wg_manifest_lines ",\n" wg_manifest_body)
set(wg_manifest_text "[\n${wg_manifest_body}\n]\n")
file(CONFIGURE OUTPUT "${WG_ASSET_MANIFEST}" CONTENT "${wg_manifest_text}" @ONLY)
