#pragma once
// The CF-e SAT client of one receipt: the point of sale's SAT parameters read and checked, the receipt's
// TX2 built, sent, queried, cancelled and printed through the terminal's SAT manager service, and the
// outcome written back to the receipt.
#include <memory>
#include <string>

#include "edoc/ClientesAuxiliares.h"
#include "edoc/aux/SATRegras.h"
#include "platform/db/DBTables.h"
#include "platform/db/FireDAC.h"
#include "platform/net/IdHTTP.h"
#include "platform/rtl/Classes.h"

// The holder of the HTTP client and the queries of the SAT operations (one at a time, made on demand).
class TF_SAT : public rtl::TComponent {
public:
    TF_SAT();
    std::string ClassName() const override { return "TF_SAT"; }
    std::string Caption = "SAT";

    net::TIdHTTP* IdHTTP1 = nullptr;
    db::TFDQuery* Q_PDV_CUPOM = nullptr;
    db::TQuery* Q_PDV_CUPOM_DBE = nullptr;
    db::TFDQuery* Q_PARAMETRO_PDV = nullptr;
    db::TFDQuery* Q_TagsSAT = nullptr;
    db::TFDQuery* Q_TagsSatItem = nullptr;
    db::TFDQuery* Q_TagsSAT_Soma_Totais = nullptr;
    db::TFDQuery* Q_TagsRecebCupom = nullptr;

    // The field lines of the query's current row, up to the column FIM; null columns are left out.
    static void GerarTags(rtl::TStringList& arquivo, db::TDataSet& Q_Tags);
    static std::string ReplaceCaracteres(const std::string& value);
};
extern TF_SAT* F_SAT;

class TSAT : public ISAT {
public:
    TSAT(double id_cupom, TTipoConexao tipoConexao);
    explicit TSAT(double sequencialPDV);
    ~TSAT() override;
    TSAT(const TSAT&) = delete;
    TSAT& operator=(const TSAT&) = delete;

    TRetornoManager enviarCFESat(int vExisteCST900, TNFCe& rCFe, db::TDataSet* q_Parametros,
                                 vcl::TCustomRichEdit* mmFita) override;
    TRetornoManager ConsultarCFeSAT() override;
    TRetornoManager CancelarCFESAT(const std::string& Chave_Acesso,
                                   const std::string& justificativa) override;
    std::string ImprimirCFE(const std::string& chaveAcesso) override;
    void GerarTX2Sat(int vExisteCST900, TNFCe& rCFe, db::TDataSet* q_Parametros,
                     vcl::TCustomRichEdit* mmFita);

    const std::string& descricao() const { return FDescricao; }
    const std::string& chave() const { return FChave; }
    const std::string& numeroCupom() const { return FNumeroCupom; }
    const std::string& protocolo() const { return FProtocolo; }
    const std::string& delimitador() const { return FDelimitador; }
    const std::string& Stat() const { return FStat; }
    const std::string& NomeImpressora() const { return FNomeImpressora; }
    const std::string& Serie() const { return FSerie; }

private:
    std::string FPortaSat, FIpSat, FSerie;
    double FSequencialPDV = 0;
    std::string FIdCupom, FDelimitador, FDescricao, FChave, FNumeroCupom, FProtocolo, FStat;
    std::string FNumeroCupomConsulta, FNomeImpressora, FFormaImpressao, FDataEmissao, FHoraEmissao;
    std::string FCookie;

    std::string base() const;
    std::string get(const std::string& caminho);
    // A GET of an address of the service's own origin; any other raises before anything is sent.
    std::string baixar(const std::string& url);
    std::string post(const std::string& caminho, const std::string& corpo);
    void atualizarCupom(const TRetornoManager& r);
};

// The receipt id as the service knows it, as an integer text.
std::string IdCupomSAT(double id_cupom);

void RegisterSAT();
