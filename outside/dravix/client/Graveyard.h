// Keeps objects whose addresses were handed to callers (containers, ticket tables, resolvers)
// for the rest of the process: a caller holding a stale pointer after logout gets "false" or
// null from it, never freed memory. The library is linked with -z nodelete for the same reason.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

namespace dravix {

class Graveyard {
public:
    template <class T>
    static T* keep(std::unique_ptr<T> object) {
        T* raw = object.get();
        auto& g = instance();
        std::lock_guard lk(g.mu_);
        g.objects_.push_back(std::shared_ptr<void>(std::move(object)));
        return raw;
    }

private:
    static Graveyard& instance() {
        // Never destroyed: threads of other libraries may still hold these pointers at exit.
        static Graveyard* g = new Graveyard;
        return *g;
    }
    std::mutex mu_;
    std::vector<std::shared_ptr<void>> objects_;
};

}  // namespace dravix
