/*
 * Keeps two tables by question id: explanations typed by the user, read afresh from their file for
 * each change, and downloaded corrections, read once into a cache that the caller owns. Both
 * readers give an object whatever the file held, so callers can look up ids directly.
 */
#include "app/lib/quizlist/CorrectionFiles.h"

#include "app/StoredKeys.h"

namespace app {

namespace {

bool isObject(const engine::Json& value) {
    return value.is_object();
}

} // namespace

engine::Json readAddedExplanations(const engine::DocumentsFolder& documents) {
    const engine::TableStore tables(documents);
    const auto name = keys::kAddDetailTextFile;
    if (auto table = tables.readTableFile(name); table && table->is_object())
        return std::move(*table);
    // The empty table replaces only nothing or a null; anything else is kept aside first.
    tables.writeTableFile(engine::Json::object(), name, isObject);
    return engine::Json::object();
}

bool storeAddedExplanation(const engine::DocumentsFolder& documents, std::string_view N,
                           const std::string& text) {
    // This read may itself write an empty table first, when the file is missing or holds no
    // object.
    engine::Json table = readAddedExplanations(documents);
    const std::string id(N);
    if (text.empty()) {
        table.erase(id);
    } else {
        // The text is wrapped in an object under "Link", the field applyAddedExplanation reads.
        table[id] = engine::Json{{"Link", text}};
    }
    return engine::TableStore(documents).writeTableFile(table, keys::kAddDetailTextFile, isObject);
}

const engine::Json& downloadedCorrections(std::optional<engine::Json>& cache,
                                          const engine::DocumentsFolder& documents) {
    // An empty result is cached as well, so a file that appears later is not noticed until `cache`
    // is reset. The reference returned points into `cache`.
    if (!cache) {
        auto table = engine::TableStore(documents).readTableFile(keys::kDownloadedQuestionsFile);
        cache = (table && table->is_object()) ? std::move(*table) : engine::Json::object();
    }
    return *cache;
}

} // namespace app
