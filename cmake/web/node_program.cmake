# Makes a program of the web build that runs under node start like a program:
# a "#!/usr/bin/env node" line at the top of its JavaScript, which is made
# executable, so that scripts and tests run it as they run the desktop's.
# -DFILE=<the program's .js>
file(READ ${FILE} text LIMIT 2)
if(NOT text STREQUAL "#!")
  file(READ ${FILE} text)
  file(WRITE ${FILE} "#!/usr/bin/env node\n${text}")
endif()
file(CHMOD ${FILE} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
  WORLD_EXECUTE)
