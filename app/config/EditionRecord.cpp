#include "app/config/EditionRecord.h"

namespace app {

std::string_view editionTitle(Edition edition) {
    switch (edition) {
    case Edition::Veltrano:
        return "Veltrano";
    case Edition::Brantoly:
        return "Brantoly";
    case Edition::Corsavin:
        return "Corsavin";
    case Edition::Dremmiton:
        return "Dremmiton";
    case Edition::Estravel:
        return "Estravel";
    case Edition::Fandoral:
        return "Fandoral";
    case Edition::Grelvish:
        return "Grelvish";
    case Edition::Halvorin:
        return "Halvorin";
    case Edition::Imbrecott:
        return "Imbrecott";
    case Edition::Jorvalis:
        return "Jorvalis";
    }
    return "Veltrano";
}

} // namespace app
