/*
 * Writes items into a new archive through libzip; a failure after opening discards it and throws
 * libzip's reason.
 */
#include "support/Zips.h"

#include <stdexcept>

#include <sys/stat.h>
#include <zip.h>

namespace qm::test {
namespace {

zip_int64_t Add(zip_t* zip, const ZipItem& item) {
    if (item.kind == ZipItem::Kind::Folder) return zip_dir_add(zip, item.name.c_str(), ZIP_FL_ENC_UTF_8);
    // The bytes are not copied and are read only at `zip_close`, so the items must live until
    // then.
    zip_source_t* source = zip_source_buffer(zip, item.content.data(), item.content.size(), 0);
    const zip_int64_t index = zip_file_add(zip, item.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    // The archive owns the source only once the add succeeds.
    if (index < 0) zip_source_free(source);
    return index;
}

}  // namespace

void WriteZip(const std::string& path, const std::vector<ZipItem>& items) {
    int code = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip) throw std::runtime_error("cannot make " + path);
    for (const ZipItem& item : items) {
        const zip_int64_t index = Add(zip, item);
        const zip_uint32_t mode = item.kind == ZipItem::Kind::Link ? S_IFLNK | 0777 : 0;
        // The Unix mode belongs in the upper 16 bits; S_IFLNK there turns the entry into a link.
        if (index < 0 || (mode && zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, mode << 16) != 0)) {
            // The message belongs to the archive, so it is copied before the discard.
            const std::string why = zip_strerror(zip);
            zip_discard(zip);
            throw std::runtime_error("cannot add " + item.name + ": " + why);
        }
    }
    if (zip_close(zip) != 0) {
        const std::string why = zip_strerror(zip);
        zip_discard(zip);
        throw std::runtime_error("cannot write " + path + ": " + why);
    }
}

}  // namespace qm::test
