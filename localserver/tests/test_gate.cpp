#include "ServerFixture.h"

#include "app/Server.h"
#include "gate/Gate.h"
#include "gate/RightsTable.h"
#include "records/KindRegistry.h"
#include "records/kinds/Kinds.h"

#include <fstream>
#include <map>
#include <regex>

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

TEST(GateDeclarations, TheRightsAreTheProgramsCatalogue)
{
    // The service keeps its own copy of the numbers: each must be the one
    // the program's catalogue gives the right of the same name.
    std::ifstream header(FERROW_CLIENT_RIGHTS);
    ASSERT_TRUE(header) << FERROW_CLIENT_RIGHTS;
    const std::string text((std::istreambuf_iterator<char>(header)), std::istreambuf_iterator<char>());
    const auto begin = text.find("enum Right {");
    const auto end = text.find('}', begin);
    ASSERT_NE(begin, std::string::npos);
    const std::string rights = text.substr(begin, end - begin);
    std::map<std::string, int> catalogue;
    const std::regex entry(R"((\w+) = (\d+))");
    for (auto it = std::sregex_iterator(rights.begin(), rights.end(), entry); it != std::sregex_iterator(); ++it)
        catalogue[(*it)[1]] = std::stoi((*it)[2]);
    ASSERT_GT(catalogue.size(), 200u);
    for (const gate::NamedRight &right : gate::namedRights()) {
        const auto found = catalogue.find(std::string(right.name));
        ASSERT_NE(found, catalogue.end()) << right.name;
        EXPECT_EQ(found->second, right.number) << right.name;
    }
}

} // namespace
} // namespace localserver::test
