# The menu entry as an install under the build's prefix writes it, given to
# desktop-file-validate, whose every word is a fault.
configure_file(${TEMPLATE} ${ENTRY} @ONLY)
execute_process(COMMAND ${VALIDATE} ${ENTRY})
