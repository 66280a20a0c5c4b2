# Run with -P: copies the font collection under both game font names.
foreach(f ${FONT_SOURCE} ${FONT_LICENSE})
  if(NOT EXISTS ${f})
    message(FATAL_ERROR "${f} is missing: the Debian package fonts-wqy-microhei is not installed "
                        "(run scripts/install-deps, or apt-get install fonts-wqy-microhei)")
  endif()
endforeach()
file(MAKE_DIRECTORY ${FONT_DIR})
foreach(name misaki_gothic.ttf 53SeedExtended.ttf)
  file(COPY_FILE ${FONT_SOURCE} ${FONT_DIR}/${name})
endforeach()
file(COPY_FILE ${FONT_LICENSE} ${FONT_DIR}/LICENSE-wqy-microhei)
