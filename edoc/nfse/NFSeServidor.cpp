// The server manager's own step of the NFS-e send: the manual key dialog of each RPS sent, before its
// resolve.
#include "edoc/JanelasAuxiliares.h"
#include "edoc/window/U_eDoc.h"

void TF_eDoc::informarChaveNFSe(const std::string& numero) {
    if (JanelasAuxiliaresEdoc().ChaveNFSe)
        JanelasAuxiliaresEdoc().ChaveNFSe(*this, numero);
}
