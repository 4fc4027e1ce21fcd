#pragma once
// The correction letters of an authorised NF-e through the in-process NF-e component (any transport but
// "M"): the letter is signed and sent by the component, stored with its XML, e-mailed with its PDF through
// the company's mail account, previewed and printed from that XML.
#include <memory>
#include <string>

#include "edoc/aux/C_CartaCorrecao.h"
#include "forms/edoc/aux/U_CartaCorrecaoEletronicaComponente.dfm.h"
#include "platform/fiscal/spdComponentes.h"

class TF_CartaCorrecaoEletronicaComponente : public TF_CartaCorrecaoBase,
                                             public TF_CartaCorrecaoEletronicaComponente_Components {
public:
    explicit TF_CartaCorrecaoEletronicaComponente(rtl::TComponent* AOwner);
    ~TF_CartaCorrecaoEletronicaComponente() override;
    std::string ClassName() const override { return "TF_CartaCorrecaoEletronicaComponente"; }

    void FormShow(rtl::TObject* Sender);
    // The database's description of a situation letter.
    std::string descricaoSituacao(const std::string& situacao);
    void validaRetornoTratado(const TRetornoManager& retSefaz, const std::string& tipo);
    // A component return holding "EXCEPTION" raises it whole.
    void validaException(const std::string& retorno);

    std::unique_ptr<fiscal::TspdNFe> spdNFe;

protected:
    void consultarNFeManagerEdoc() override;
    bool notaAutorizada() const override;
    void transmitirCCe(const std::string& texto) override;
    void prepararEmail() override;
    void enviarEmail(const std::string& endereco) override;
    void visualizar() override;
    void imprimir() override;
    void aposNovaCarta() override;

private:
    // <DiretorioXmlDestinatario><key>-cce.xml; empty when the component has no such folder.
    std::string arquivoXmlCCe() const;
    std::string arquivoPdf_, arquivoXml_;
};

extern TF_CartaCorrecaoEletronicaComponente* F_CartaCorrecaoEletronicaComponente;
