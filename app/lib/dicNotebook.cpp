/*
 * Looks up one key in a folder's notes and writes an empty table when none can be read, so even
 * this question can change the disk.
 */
#include "app/lib/dicNotebook.h"

#include "app/StoredKeys.h"

#include <string>

namespace app::dic {

bool hasBookNote(const engine::TableStore& tables, std::string_view folder, std::string_view key) {
    const std::string file = std::string(folder) + "/" + std::string(keys::kNotebookFile);
    std::optional<engine::Json> notes = tables.readTableFile(file);
    if (!notes) {
        tables.writeTableFile(engine::Json::object(), file);
        return false;
    }
    // A table that is no object counts as one without the key. The text is borrowed, not copied,
    // once it is known to be a string.
    auto note = notes->is_object() ? notes->find(std::string(key)) : notes->end();
    return note != notes->end() && note->is_string() && !note->get_ref<const std::string&>().empty();
}

} // namespace app::dic
