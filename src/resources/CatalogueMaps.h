#pragma once

#include "data/Resources.h"

#include <algorithm>
#include <array>
#include <cstddef>

// The maps of one kind of catalogue (pictures, musics or sounds), one for each catalogue of the
// kind, all made together: the loaders' threads and the main thread then only ever reach a map
// that exists, and none of them inserts into what holds the maps while another looks in it.
template <typename Map, std::size_t count> class CatalogueMaps
{
public:
    explicit CatalogueMaps(const std::array<resource::Catalogue, count>& catalogues)
        : catalogues(catalogues)
    {
    }

    // The catalogue's map; none for a catalogue of another kind.
    Map* of(resource::Catalogue catalogue)
    {
        const auto found = std::find(catalogues.begin(), catalogues.end(), catalogue);
        return found == catalogues.end() ? nullptr
                                         : &maps[static_cast<std::size_t>(found - catalogues.begin())];
    }

private:
    const std::array<resource::Catalogue, count> catalogues;
    std::array<Map, count> maps;
};
