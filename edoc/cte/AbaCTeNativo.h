#pragma once
// The CT-e and trip tabs of the manager over the in-process CT-e component: its mode combo and the change of
// its mode, the service status, the send (one CT-e at a time), the resolve by consult, the cancellation
// event, the XML export and e-mail, the DACTE, and the number voiding of CT-e.
#include <memory>
#include <string>

#include "edoc/cte/AbaCTe.h"
#include "platform/fiscal/spdComponentes.h"

class AbaCTeNativo : public AbaCTe, protected AbaNativoEdoc {
public:
    AbaCTeNativo(IContextoCTeEdoc& contexto, IContextoNativoEdoc& nativo, TTX2CTe& tx2);

    void registrarRotinasCTe() override;
    bool prepararListaCTe(db::TQuery& lista, const char* semDocumento) override;

    // The CT-e mode combo, the service status and the component's mode.
    void carregarModosCTe();
    void consultarStatusServicoCTe();
    TFormaEmissao formaEmissaoSelecionadaCTe() const override;
    void alterarModoEmissaoCTe(const std::string& descricao);
    // Number voiding through the CT-e component (a voiding event of the CT-e voiding window).
    void prcInutilizarCTe(rtl::TObject* Sender, const std::string& aAno, const std::string& aCNPJCPF,
                          const std::string& aModelo, const std::string& aSerie, const std::string& aNFIni,
                          const std::string& aNFFin, const std::string& aJustificativa,
                          TRetornoManager& pRetorno);

    // Send and resolve, one CT-e at a time through the CT-e component.
    void enviarCTeSelecionados(db::TDataSet& query);
    void enviarCTe(db::TDataSet& query, TRetornoManager& retorno);
    void resolverCTeSelecionados(db::TDataSet& query);
    TRetornoManager resolverCTe(double id_cte, const std::string& chave);
    void consultarCTePorChave(const std::string& chave, TRetornoManager& retorno, double id_cte);
    void consultarCTe(const std::string& chave, TRetornoManager& retorno, double id_cte) override {
        consultarCTePorChave(chave, retorno, id_cte);
    }
    void exibirLogRetornoCTe(const TRetornoManager& retorno);
    // Cancellation, XML export and e-mail of CT-e.
    void cancelarCTe(double id_cte) override;
    void exportarXmlCTe(const std::string& nome, const std::string& pasta, const std::string& xml) override;
    void enviarEmailCTeDaLinha(db::TDataSet& cte, const std::string& nome_dest, double id_entidade_dest,
                               bool reportar) override;
    void enviarEmailCTe(const std::string& chave, bool reportar, const rtl::TStrings& xml,
                        double codigo_empresa, const std::string& nome_dest, const std::string& numero,
                        double id_entidade_dest);
    // The DACTE through the CT-e component: to the window's printer, or into a PDF in the private folder.
    void imprimirDACTE(db::TDataSet& cte) override;
    std::string pdfDACTE(db::TDataSet& cte) override;

private:
    void statusServicoCTe() { nativo_.statusServicoCTe(); }
    std::unique_ptr<fiscal::TspdCTe>& spdCTe;
    std::string& FNomeImpressora;
};
