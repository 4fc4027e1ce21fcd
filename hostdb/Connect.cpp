#include "hostdb/Connect.h"

#include "platform/db/DBEngine.h"
#include "platform/rtl/Classes.h"

namespace hostdb {

void InstallHostConnectionFactory(HostOptions defaults) {
    db::SetConnectionFactory([defaults = std::move(defaults)](const rtl::TStrings& params) {
        HostOptions o = defaults;
        for (const char* key : {"SERVER NAME", "DATABASE"})
            if (std::string v = params.Values(key); !v.empty()) {
                o.path = v;
                break;
            }
        if (std::string user = params.Values("USER NAME"); !user.empty())
            o.user = user;
        // An existing database only: a typing error must not create an empty one.
        o.create = false;
        return OpenHostDatabase(o);
    });
}

} // namespace hostdb
