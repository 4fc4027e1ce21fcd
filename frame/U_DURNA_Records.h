#pragma once
// Records through which the e-document services report an operation with the
// tax authority or the document-manager server, and the item forms' IBS/CBS hook.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/Classes.h"

// Dates and numbers other than id_documento are kept as the answers deliver them, as text.
// XML is shared by every copy of the record, as the object reference it stands for.
struct TRetornoManager {
    double id_documento = 0;
    std::string recibo;
    std::string protocolo;
    std::string chaveAcesso;
    std::string digitoChaveAcesso;
    std::string formaEmissao;
    std::string modeloDocumento;
    std::string codigoRetorno;
    std::string descricaoRetorno;
    std::string situacao;
    std::string descricaoSituacao;
    std::string eMailEnviado;
    std::string destinatariosEmail;
    std::string descricaoFormaEmissao;
    std::string dataCancelamento;
    std::string dataAutorizacao;
    std::string numero_documento;
    std::string serie_documento;
    std::string protocoloCancelamento;
    std::string xmlDestinatario;
    std::string dataEncerramento;
    std::string protocoloEncerramento;
    std::string retorno_completo;
    bool EPEC = false;
    std::shared_ptr<rtl::TStringList> XML;
};

using TArrayRetornoSefaz = std::vector<TRetornoManager>;

struct TRetornoRecibo {
    std::string nRec;
    std::string cStat;
    std::string xMotivo;
    std::string cUF;
    std::string dhRecbto;
    TArrayRetornoSefaz protNFe;
};

struct TRecEvento {
    std::string evento;
    std::string codigoEvento;
    std::string protocolo;
    std::string situacao;
    std::string retorno;
    std::string data;
};

using TAEventos = std::vector<TRecEvento>;

struct TRetEventos {
    TAEventos Eventos;
    std::shared_ptr<rtl::TStringList> Xml;
};

// Bound to an item form's IBS/CBS re-check: sender, whether to focus, whether to validate.
using TProcRecalcIBSCBS = std::function<void(rtl::TObject* sender, bool focus, bool validar)>;
