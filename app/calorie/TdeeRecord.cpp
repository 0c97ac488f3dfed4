/*
 * Loads and saves the calculator's body data and works out the calorie figures from it. Known
 * numbers move out of the stored object into the record's fields and the rest stays in `extra`;
 * saving starts from `extra`, so a load followed by a save keeps fields this code does not know.
 * The formulas depend on nothing but the record passed in.
 */
#include "app/calorie/TdeeRecord.h"

#include "app/StoredKeys.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// Takes a number field out of the stored record; a field of another kind stays in `extra`.
void takeNumber(engine::Json& fields, const char* key, double& target) {
    const auto found = fields.find(key);
    if (found != fields.end() && found->is_number()) {
        target = found->get<double>();
        fields.erase(found);
    }
}

// Whole values are written without a fraction, as the calculator shows them.
engine::Json numberJson(double value) {
    // Below this limit a double holds whole numbers exactly and the cast fits, so 150.0 is stored
    // as 150 while 1.375 keeps its fraction. NaN fails the first test and infinity the second, so
    // neither reaches the cast.
    constexpr double kWholeLimit = 9e15;
    if (value == std::floor(value) && std::abs(value) < kWholeLimit)
        return static_cast<long long>(value);
    return value;
}

bool isObject(const engine::Json& value) {
    return value.is_object();
}

} // namespace

TdeeRecord loadTdeeRecord(const engine::TableStore& tables) {
    TdeeRecord record;
    std::optional<engine::Json> stored = tables.readTableFile(keys::kTdeeDataFile);
    if (!stored || !stored->is_object())
        return record;
    record.extra = std::move(*stored);
    takeNumber(record.extra, "sex", record.sex);
    takeNumber(record.extra, "age", record.age);
    takeNumber(record.extra, "height", record.height);
    takeNumber(record.extra, "weight", record.weight);
    takeNumber(record.extra, "move", record.move);
    return record;
}

bool saveTdeeRecord(const engine::TableStore& tables, const TdeeRecord& record) {
    engine::Json value = record.extra.is_object() ? record.extra : engine::Json::object();
    value["sex"] = numberJson(record.sex);
    value["age"] = numberJson(record.age);
    value["height"] = numberJson(record.height);
    value["weight"] = numberJson(record.weight);
    value["move"] = numberJson(record.move);
    return tables.writeTableFile(value, keys::kTdeeDataFile, isObject);
}

double bmr(const TdeeRecord& record) {
    const double w = record.weight;
    const double h = record.height;
    const double a = record.age;
    if (record.isMale())
        return 13.7 * w + 5 * h - 6.8 * a + 66;
    return 9.6 * w + 1.8 * h - 4.7 * a + 655;
}

double shownBmr(const TdeeRecord& record) {
    return std::ceil(bmr(record));
}

// Rounding the BMR first could add one: a man of 20 years, 150 cm and 51 kg has 1378.7, and times
// 1.9 that is 2619.53, giving 2620, where 1379 would give 2621.
double tdee(const TdeeRecord& record) {
    return std::ceil(bmr(record) * record.move);
}

// The limits lie between neighbouring factors of kActivityLevels, so each of those lights its own
// row: 1.375 is not below 1.3 but is below 1.4, giving 1.
std::size_t litActivity(double move) {
    if (move < 1.3)
        return 0;
    if (move < 1.4)
        return 1;
    if (move < 1.6)
        return 2;
    if (move < 1.8)
        return 3;
    return 4;
}

double clampBodyValue(double value) {
    return std::clamp(value, 1.0, 1000.0);
}

} // namespace app
