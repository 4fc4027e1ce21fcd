/*
 * Puts the payables list and its title form behind the two interfaces the note form works with.
 * CriaTituloPagar creates the list, calls on the interfaces are forwarded to the real forms, and
 * releasing the reference frees the list. The title form belongs to the list, so its adapter holds
 * a plain reference that is valid only while the list lives.
 */
#include "payables/title/TituloPagarContrato.h"

#include "payables/U_Titulo_Pagar.h"
#include "payables/title/U_Titulo_Pagar_Detalhe.h"
#include "platform/rtl/ScopeGuard.h"

namespace {

class Detalhe : public ITituloPagarDetalhe {
public:
    explicit Detalhe(TF_Titulo_Pagar_Detalhe& f) : f_(f) {}
    vcl::TSpeedButton* B_Novo() override { return f_.B_Novo; }
    vcl::TMenuItem* Novo1() override { return f_.Novo1; }
    vcl::TDBRadioGroup* RG_Origem() override { return f_.RG_Origem; }
    void SetAtivaOuDesativa(bool ativa) override { f_.AtivaOuDesativa = ativa; }
    void ExcluiRegistro(db::TQuery* titulos) override { f_.ExcluiRegistro(titulos); }
    vcl::TModalResult ShowModal() override { return f_.ShowModal(); }

private:
    TF_Titulo_Pagar_Detalhe& f_;
};

class Lista : public ITituloPagar {
public:
    Lista() {
        vcl::Application->CreateForm(F_Titulo_Pagar);
        lista_ = F_Titulo_Pagar;
        // A constructor that throws does not run the destructor, so this guard frees the list when
        // the cast below fails.
        rtl::ScopeFail libera([this] { Libera(); });
        auto* detalhe = dynamic_cast<TF_Titulo_Pagar_Detalhe*>(lista_->TitleForm());
        if (!detalhe)
            throw rtl::Exception("A lista de títulos foi criada sem o formulário do título.");
        detalhe_ = std::make_unique<Detalhe>(*detalhe);
    }
    ~Lista() override { Libera(); }
    Lista(const Lista&) = delete;
    Lista& operator=(const Lista&) = delete;

    db::TQuery* Q_Empresa() override { return lista_->Q_Empresa; }
    db::TQuery* Q_TituloPagar() override { return lista_->Q_TituloPagar; }
    void AbreParaNovoTitulo() override { lista_->AbreParaNovoTitulo(); }
    void AbreTitulo(const rtl::Variant& chave) override { lista_->AbreTitulo(chave); }
    void SetTitulo(bool titulo) override { lista_->titulo = titulo; }
    // The button goes along as sender, as in a real click.
    void B_AlteraClick() override { lista_->B_AlteraClick(lista_->B_Altera); }
    ITituloPagarDetalhe& F_Titulo_Pagar_Detalhe() override { return *detalhe_; }

private:
    void Libera() {
        if (!lista_)
            return;
        TF_Titulo_Pagar* lista = lista_;
        // The global is cleared only if it still names this list; a list created since then keeps
        // its entry.
        if (F_Titulo_Pagar == lista)
            F_Titulo_Pagar = nullptr;
        lista->Free();
    }
    rtl::TComponentLink<TF_Titulo_Pagar> lista_;
    std::unique_ptr<Detalhe> detalhe_;
};

} // namespace

vcl::TInterfaceRef<ITituloPagar> CriaTituloPagar() {
    return vcl::TInterfaceRef<ITituloPagar>(new Lista());
}
