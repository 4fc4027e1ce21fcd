#pragma once
// The receipt's TX2: "INCLUIR", header, totals, the items, the payments, the printer and e-mail lines and
// "SALVAR", from the tag queries on the point of sale's connection.
#include <functional>
#include <map>
#include <string>

#include "edoc/U_GerenciadorEdoc.h"
#include "edoc/nfce/TagsNFCeSQL.h"
#include "platform/db/FireDAC.h"
#include "platform/rtl/Classes.h"

// Every field of the current row but the last, when not null, as "name=value" with the value's lines
// joined by blanks and trimmed.
void adicionarCamposTX2NFCe(rtl::TStrings& lista, const db::TDataSet& dataset);

class TTX2NFCe : public rtl::TComponent {
public:
    TTX2NFCe(rtl::TComponent* owner, bool nativo);
    std::string ClassName() const override { return "TTX2NFCe"; }

    const bool Nativo;
    db::TFDQuery* Q_TagsNFCe;
    db::TFDQuery* Q_TagsNFCe_Soma_Totais;
    db::TFDQuery* Q_TagsNFCeItem;
    db::TFDQuery* Q_ParteNFCe;
    db::TFDQuery* Q_TagsNFCeExtra;
    db::TFDQuery* Q_ContextoNFCe;
    db::TFDQuery* Qr_ReformaTributariaAtiva_NFCe;

    // Fills nfce.NFCe for the receipt nfce.id_NFCe. `parametros`: the point of sale's parameter row;
    // `ambiente`: the environment text (its first letter, "P" when empty, goes to the queries); `erro`
    // writes a red line into the window's log.
    void gerarTX2NFCe(TNFCe& nfce, db::TDataSet& parametros, const std::string& ambiente,
                      const std::function<void(const std::string&)>& erro);
    // `reforma`: the tax-reform switch of the in-process manager (0 otherwise).
    void gerarTX2ItensNFCe(rtl::TStrings& lista, double id_cupom, const std::string& letraAmbiente,
                           bool layout3, int reforma = 0);
    // `linhasCabecalho`: how many first lines of the list can hold the header's intermediary line (every
    // line when negative).
    void gerarTX2PagamentosNFCe(rtl::TStrings& lista, double id_cupom, db::TDataSet& parametros,
                                const std::string& ambiente,
                                const std::function<void(const std::string&)>& erro,
                                int linhasCabecalho = -1);
    void adicionarEmailNFCe(rtl::TStrings& lista, TTipoEnvioNFCe tipo, double id_cupom);

private:
    // The items' statements by what each is made for, each kept prepared; Q_TagsNFCeItem is the last one
    // opened.
    std::map<tagsnfce::ItensNFCe, db::TFDQuery*> itens_;
    void abrir(db::TFDQuery& q, double id_cupom);
    // Q_ContextoNFCe for the receipt in the environment of `letra`; the parts below read it while open.
    void abrirContexto(double id_cupom, const std::string& letra);
    void gerarItensContexto(rtl::TStrings& lista, double id_cupom, const std::string& letraAmbiente,
                            bool layout3, int reforma);
    rtl::TDateTime dataContexto(const char* coluna) const;
    void gerarPagamentosContexto(rtl::TStrings& lista, double id_cupom, db::TDataSet& parametros,
                                 const std::string& ambiente,
                                 const std::function<void(const std::string&)>& erro, int linhasCabecalho);
    void adicionarEmailContexto(rtl::TStrings& lista, TTipoEnvioNFCe tipo);
    // The tax reform's switch for the receipt's day; 0 when it cannot be read.
    int reformaTributariaAtiva(double id_cupom);
};

namespace TextosTX2NFCe {
inline constexpr const char* kMeiosPagamento =
    "Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia ";
} // namespace TextosTX2NFCe
