/*
 * Checks that HttpOnLoop pumps a client from the engine's loop for as long as it exists; the
 * scripted client reads the test engine's virtual clock, so the delays take no real time.
 */
#include "engine/http/HttpOnLoop.h"

#include "engine/http/ScriptedHttpClient.h"
#include "hosts/test/TestHost.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(HttpOnLoop, RepliesArriveWhenTheVirtualClockReachesThem) {
    testhost::TestEngine rig;
    TempFolder folder;
    engine::ScriptedHttpClient client(engine::DocumentsFolder(folder.path()), [&rig] {
        return static_cast<long long>(rig.clock.millisSinceLaunch());
    });
    client.setReply("http://bank/apps/quiz/count.php", {false, 200, "10001", 500});
    std::vector<std::string> seen;
    {
        engine::HttpOnLoop onLoop(rig.runtime.loop(), client);
        client.request({"GET", "http://bank/apps/quiz/count.php"},
                       [&](const engine::HttpReply& reply) { seen.push_back(reply.body); });
        // The reply is due 500 ms after the request, so 499 ms must not bring it and one more
        // must.
        rig.runtime.loop().advance(499);
        EXPECT_TRUE(seen.empty());
        rig.runtime.loop().advance(1);
        EXPECT_EQ(seen, std::vector<std::string>{"10001"});

        client.request({"GET", "http://bank/apps/quiz/count.php"},
                       [&](const engine::HttpReply& reply) { seen.push_back(reply.body); });
    }
    // Unhooked from the loop, the client is no longer pumped.
    rig.runtime.loop().advance(1000);
    // The second reply is long due, yet it stays pending.
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_TRUE(client.busy());
}

} // namespace
