/*
 * On application exit, writes the record that loadResumeRecord checks at the next desktop start:
 * the bank and question position when the quiz is showing, an empty object from any other scene.
 */
#include "app/startup/view/ExitHandler.h"

#include "app/StoredKeys.h"

namespace app {

void onSystemEvent(AppContext& context, const engine::SystemEvent& event) {
    context.runtime.print(event.type);
    if (event.type != "applicationExit")
        return;
    auto& state = context.state;
    if (context.runtime.scenes().currentName() == "quiz") {
        // Setting fields by name needs an object, so a missing or differently shaped record is
        // replaced first.
        if (!state.LLLLL || !state.LLLLL->is_object())
            state.LLLLL = engine::Json::object();
        auto& record = *state.LLLLL;
        record["select11"] = state.select11;
        record["select1"] = state.select1;
        record["select2"] = state.select222;
        record["nowNum"] = state.nowNum222;
        context.tables.writeTableFile(record, keys::kLLLLLFile);
        context.runtime.print(event.type);
    } else {
        state.LLLLL = engine::Json::object();
        context.tables.writeTableFile(*state.LLLLL, keys::kLLLLLFile);
    }
}

} // namespace app
