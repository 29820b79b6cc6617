/*
 * Reads the edition's weapon and item tables from the source folder as CSV and keeps only the
 * fields the party's pictures use.
 */
#include "party_tables.h"

#include "build_io.h"
#include "platform/text_file.h"

namespace build {
namespace {

plat::CsvReader openTable(const std::filesystem::path& path) {
  return plat::CsvReader(path.string(), readFile(path));
}

}  // namespace

std::vector<WeaponRow> readWeaponRows(const morak::Edition& edition,
                                      const std::filesystem::path& sourceDir) {
  plat::CsvReader in = openTable(sourceDir / (edition.prefix + "wdata.dat"));
  std::vector<WeaponRow> rows;
  // Reads exactly edition.weaponRows rows. Each unused field is read and discarded in table order,
  // so the next row's read starts at its name.
  for (int i = 0; i < edition.weaponRows; ++i) {
    WeaponRow row;
    row.name = in.readString("name");
    row.kind = in.readInt16("kind");
    for (const char* field :
         {"reach", "price", "attack", "accuracy", "delay", "magazine", "comment"}) {
      in.readString(field);
    }
    rows.push_back(row);
  }
  return rows;
}

std::vector<std::string> readItemNames(const morak::Edition& edition,
                                       const std::filesystem::path& sourceDir) {
  plat::CsvReader in = openTable(sourceDir / (edition.prefix + "idata.dat"));
  std::vector<std::string> names;
  // The same applies here: after the name, the remaining fields are read and dropped so each row
  // ends where the next one begins.
  for (int i = 0; i < edition.itemRows; ++i) {
    names.push_back(in.readString("name"));
    for (const char* field : {"useClass", "amount", "comment"}) in.readString(field);
  }
  return names;
}

}  // namespace build
