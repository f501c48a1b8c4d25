# Writes the migrations of DIR (NNN_name.sql, applied in the order of NNN) into OUT as
# one table of C++ raw strings.
file(GLOB files ${DIR}/*.sql)
list(SORT files)
set(entries "")
foreach(file IN LISTS files)
  get_filename_component(name ${file} NAME)
  string(REGEX MATCH "^[0-9]+" number ${name})
  if(NOT number)
    message(FATAL_ERROR "migration ${name} does not start with its number")
  endif()
  math(EXPR version "${number}")
  file(READ ${file} sql)
  string(APPEND entries "    {${version}, \"${name}\", R\"migration(${sql})migration\"},\n")
endforeach()
file(WRITE ${OUT}.new "// Made by server/EmbedMigrations.cmake from server/migrations/.\n"
  "#include \"server/Migrations.h\"\n\nnamespace server {\n\n"
  "const std::vector<Migration>& Migrations() {\n"
  "  static const std::vector<Migration> all = {\n${entries}  };\n  return all;\n}\n\n"
  "}  // namespace server\n")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
