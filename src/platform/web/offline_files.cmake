# SPDX-License-Identifier: GPL-3.0-or-later
# Run after each link of the page (cmake -P): writes the service worker with
# the digest of the page's files in its cache's name, so that every build is
# a new worker, and copies the manifest and its icons beside the page.
set(digest "")
foreach(file index.html index.js index.wasm index.data)
    file(SHA256 "${WEB_OUT}/${file}" one)
    string(APPEND digest "${one}")
endforeach()
string(SHA256 digest "${digest}")
string(SUBSTRING "${digest}" 0 16 QC_WEB_DIGEST)
configure_file("${WEB_DIR}/offline.js.in" "${WEB_OUT}/offline.js" @ONLY)
configure_file("${WEB_DIR}/manifest.webmanifest" "${WEB_OUT}/manifest.webmanifest" COPYONLY)
foreach(size 128 256)
    configure_file("${ICONS}/${size}.png" "${WEB_OUT}/icon-${size}.png" COPYONLY)
endforeach()
