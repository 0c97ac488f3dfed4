#include "app/quizlist/CorrectionFiles.h"

#include "app/StoredKeys.h"

#include <string>

namespace app {

engine::Json readAddedExplanations(const engine::DocumentsFolder& documents) {
    const engine::TableStore tables(documents);
    const auto name = keys::kAddDetailTextFile;
    if (auto table = tables.readTableFile(name); table && table->is_object())
        return std::move(*table);
    // Text that does not decode is moved aside by the table store itself; readable JSON of the
    // wrong shape is moved aside here, so the empty table replaces only nothing or a null.
    if (auto text = documents.read(name)) {
        auto decoded = engine::TableStore::decode(*text);
        if (decoded && !documents.rename(name, std::string(name) + ".bad"))
            return engine::Json::object();
    }
    tables.writeTableFile(engine::Json::object(), name);
    return engine::Json::object();
}

const engine::Json& downloadedCorrections(std::optional<engine::Json>& cache,
                                          const engine::DocumentsFolder& documents) {
    if (!cache) {
        auto table = engine::TableStore(documents).readTableFile(keys::kDownloadedQuestionsFile);
        cache = (table && table->is_object()) ? std::move(*table) : engine::Json::object();
    }
    return *cache;
}

} // namespace app
