#pragma once
// Every config kind with what the tests need to reach it generically.
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "config/ConfigRegistry.h"
#include "engine/json/Json.h"

namespace wg::test {

struct ConfigKind {
    std::string name;
    // Reads an authored record into the kind's type and writes it back.
    eng::json::Json (*roundTrip)(const eng::json::Json&);
    // How many records of this kind the registry holds (0 or 1 for single kinds).
    std::size_t (*stored)(const ConfigRegistry&);
    // The written field names, space separated.
    std::string fields;
};

const std::vector<ConfigKind>& AllConfigKinds();

inline void PrintTo(const ConfigKind& kind, std::ostream* os) { *os << kind.name; }

}  // namespace wg::test
