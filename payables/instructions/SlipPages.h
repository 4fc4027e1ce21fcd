#pragma once
// The slip and collection-code controls of the payment-instruction form: each bank page's slip sub-page
// (code edit, layout choice, bar-code type, clear button and the control grid of slip fields) and the
// six "Contas e Tributos com Código de Barras" sub-pages, as two tables and the routines over them.
#include <string>
#include <vector>

#include "payables/CodBarBoleto.h"
#include "platform/vcl/Controls.h"

class IInstructionForm;

namespace db {
class TDataSet;
}
namespace vcl {
class TCustomEdit;
class TCustomRadioGroup;
} // namespace vcl

// How F3 in a type edit reaches the page's search button.
enum class SlipF3 { Habilitado, HabilitadoVisivel, Nenhum };

struct SlipPage {
    int Banco = 0;
    int Cnab240 = -1; // 237 only: 0 the PagFor page, 1 the "CNAB 240" page
    std::string SubPagina{};
    std::string Codigo{};
    std::string Leiaute{};
    std::string Tipo{};
    std::string Pesquisa{};
    std::string RotuloTipo{};
    std::string Limpa{};
    std::string RotuloCodigo{};
    std::string ValorGrade{};
    // Modalities whose code is checked when the edit is left.
    std::vector<std::string> Validadas{};
    // Receiver's-bank edit that must be filled before a code is typed (empty: none).
    std::string BancoAntesDoCodigo{};
    // Receiver's-bank edit the type exit sends the person to.
    std::string BancoDoTipo{};
    // An error of the type exit reaches the error handler and the grid is not rebuilt (else ignored).
    bool ErroDoTipoSobe = false;
    SlipF3 F3 = SlipF3::Habilitado;
    bool Apara = false;                // Enter trims the text first (Citibank)
    bool GuardaCodigo = false;         // Enter also stores the whole code (Itaú, Safra)
    bool CodigoNaSaida = false;        // a checked exit stores the bar code (Santander)
    bool ExigeBancoNaPesquisa = false; // the lookup needs the receiver's bank (bank 1)
};

struct ContribPage {
    int Banco = 0;
    std::string Leiaute, Codigo;
    std::string Blocos[4];
    std::string Vencimento, Valor, LimpaCodigo, LimpaBlocos;
    bool ValorDocumento = false; // decoding also writes VALOR_DOCUMENTO (Santander)
    // After the block-1 warning the focus goes to the bar-code edit, after a wrong block digit to block 1.
    bool FocoNoCodigo = false;
};

const std::vector<SlipPage>& PaginasBoleto();
const std::vector<ContribPage>& PaginasContasTributos();

class SlipPages {
public:
    explicit SlipPages(IInstructionForm& form);

    void SetarCodBarraBoleto();
    void CarregaCamposBoleto();
    void SetaValorCampoBoleto(bool todosCampos);
    // A row change of the slip-field grid keeps the current field's value in its column, before and after.
    void Q_GridBeforeScroll(db::TDataSet* DataSet);
    void Q_GridAfterScroll(db::TDataSet* DataSet);
    double TipoCodBarPadrao(double banco);
    void AjustaCamposContasTributos(const std::string& letra);
    std::string DecodificaCodBarFEBRABAN(const std::string& codigo, TCodBarFEBRABAN& resultado);
    bool VencimentoNoCodBarra(const std::string& codigo);

private:
    const SlipPage* Pagina() const;
    const ContribPage* PaginaContas() const;
    template <class T> T* Controle(const std::string& nome) const;
    bool Editando() const;
    std::string Campo(const std::string& nome) const;
    rtl::TDateTime DataEmissao() const;
    void AvisoBanco(const std::string& edit);
    void Liga(const SlipPage& p);
    void Liga(const ContribPage& p);
    void CodigoExit(const SlipPage& p);
    void CodigoEnter(const SlipPage& p);
    void TipoExit(const SlipPage& p);
    void PesquisaTipo(const SlipPage& p);
    void LeiauteClick(const SlipPage& p);
    void CodigoContasExit(const ContribPage& p);
    void BlocoExit(const ContribPage& p, vcl::TCustomEdit& bloco);

    IInstructionForm& form_;
};
