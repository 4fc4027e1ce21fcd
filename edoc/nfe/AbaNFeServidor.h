#pragma once
// The NF-e tab of the manager over the document-manager server: the XML export and the e-mail of a note
// through the server.
#include <string>

#include "edoc/nfe/AbaNFe.h"

class AbaNFeServidor : public AbaNFe, protected AbaServidorEdoc {
public:
    AbaNFeServidor(IContextoAbaEdoc& contexto, IContextoServidorEdoc& servidor);

    void exportarXmlNFe(const std::string& chave, const std::string& caminho, double id_nota) override;
    void enviarEmailLinha(db::TDataSet& query, bool pEnviandoAposAutorizacao) override;
    void enviarEmailNFe(const std::string& chave, const std::string& nome_dest, const std::string& numero,
                        double id_entidade_dest);
};
