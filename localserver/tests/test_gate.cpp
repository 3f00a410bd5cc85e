#include "ServerFixture.h"

#include "app/Server.h"
#include "gate/Gate.h"
#include "records/KindRegistry.h"
#include "records/kinds/Kinds.h"

namespace localserver::test {
namespace {

TEST(GateDeclarations, EveryPathDeclaresItsRight)
{
    ServerOptions options;
    options.port = 0;
    options.memory = true;
    options.demo = false;
    options.testHooks = true;
    Server server(options);
    for (const std::string &route : server.undeclaredRoutes())
        ADD_FAILURE() << route;
}

TEST(GateDeclarations, EveryKindDeclaresItsRights)
{
    const KindRegistry kinds(describedKinds(true));
    for (const auto &kind : kinds.kinds())
        if (!kind->owned)
            EXPECT_TRUE(gate::kindRights(kind->path)) << kind->path;
}

TEST(GateDeclarations, EveryGuardedFieldHasItsReadRight)
{
    // The change log's mask and the answers' mask guard the same fields.
    const KindRegistry kinds(describedKinds(true));
    for (const auto &kind : kinds.kinds())
        for (const FieldSpec &field : kind->fields)
            if (field.guarded && !kind->owned)
                EXPECT_NE(field.readRight, 0) << kind->path << "." << field.name;
}

} // namespace
} // namespace localserver::test
