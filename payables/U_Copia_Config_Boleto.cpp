/*
 * Asks for a destination bank and copies one bar-code type to it. MostraCopiaTipoCodBar fills in
 * the source key and captions before the dialog is shown. A typed bank code and a searched one
 * both end in edtBancoExit, which shows the bank's name. B_OKClick looks the bank up again, runs
 * the copy and then passes the click to the base filter form.
 */
#include "payables/U_Copia_Config_Boleto.h"

#include "payables/BankDialogs.h"

#include "frame/C_PesquisaGlobal.h"
#include "frame/U_DURNA.h"
#include "payables/BancoSQL.h"
#include "payables/BancoTextos.h"
#include "platform/vcl/Forms.h"

using rtl::Variant;

TF_Copia_Config_Boleto::TF_Copia_Config_Boleto(rtl::TComponent* AOwner) : TFilter(AOwner) {
    vcl::ReadFormResource(*this, "payables/U_Copia_Config_Boleto.dfm",
                          TF_Copia_Config_Boleto_Components::Fields());
    Q_ExecCopia->SQL().SetText(BancoSQL::CopiaTipoCodBar());
    vcl::BindHandlers(*this,
                      {
                          {"edtBanco", &TNumEdit::OnExit, &TF_Copia_Config_Boleto::edtBancoExit},
                          {"edtBanco", &TNumEdit::OnKeyDown, &TF_Copia_Config_Boleto::edtBancoKeyDown},
                          {"b_banco", &vcl::TSpeedButton::OnClick, &TF_Copia_Config_Boleto::b_bancoClick},
                      });
}

void TF_Copia_Config_Boleto::b_bancoClick(rtl::TObject*) {
    // The search form is a shared global, created here if no one has done so yet.
    if (!F_PesquisaGlobal)
        vcl::Application->CreateForm(F_PesquisaGlobal);
    F_PesquisaGlobal->Query->Close();
    F_PesquisaGlobal->Query->SQL().SetText(BancoSQL::PesquisaBancoDestino());
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const Variant codigo = F_PesquisaGlobal->Open();
    if (codigo.IsNull())
        return;
    edtBanco->SetValue(codigo.AsFloat(0));
    // Setting the value from code does not leave the field, so the exit handler is called directly
    // to refresh the bank's name.
    edtBancoExit(edtBanco);
}

void TF_Copia_Config_Boleto::edtBancoExit(rtl::TObject*) {
    const double codigo = edtBanco->Value();
    // Code 0 stands for no bank and clears the name without a lookup.
    L_NomeBancoDestino->Caption =
        codigo != 0 ? BuscaValor("DURNA_FIN.BANCO", "NOME", "CODIGO_BANCO", "", codigo).AsString()
                    : std::string();
}

void TF_Copia_Config_Boleto::edtBancoKeyDown(rtl::TObject*, vcl::WORD& Key, vcl::TShiftState) {
    // The key obeys the button's state: with the button disabled, F3 does nothing.
    if (Key == vcl::VK_F3 && b_banco->Enabled())
        b_banco->Click();
}

void TF_Copia_Config_Boleto::B_OKClick(rtl::TObject* Sender) {
    const double destino = edtBanco->Value();
    // Looks the code up by itself, so a null answer means that no such bank exists.
    if (BuscaValor("DURNA_FIN.BANCO", "CODIGO_BANCO", "CODIGO_BANCO", "", destino).IsNull()) {
        vcl::Application->MessageBox("Banco Destino informado (" + edtBanco->Text() +
                                         ") não encontrado !\nInforme um Banco válido!",
                                     BancoTextos::Advertencia, vcl::MB_OK | vcl::MB_ICONWARNING);
        edtBanco->SetFocus();
        // Raises a silent exception, so neither the copy nor the base click runs.
        rtl::Abort();
    }
    try {
        CopiaTipoCodBar(*Q_ExecCopia, idTipoCodBarOrigem, destino);
    } catch (const rtl::Exception& E) {
        vcl::Application->MessageBox("Problemas ao Copiar Tipo. Processo Cancelado!\n\n" + E.Message,
                                     BancoTextos::Advertencia, vcl::MB_OK | vcl::MB_ICONWARNING);
    }
    // Reached after a copy that failed and was reported as well as after one that worked.
    TFilter::B_OKClick(Sender);
}

void MostraCopiaTipoCodBar(rtl::TComponent* dono, const OrigemCopiaTipoCodBar& origem) {
    vcl::TFormRef<TF_Copia_Config_Boleto> copia = vcl::MakeForm<TF_Copia_Config_Boleto>(dono);
    // The keys start at 0 and must be set before ShowModal, because the OK click copies from
    // idTipoCodBarOrigem.
    copia->codigoBancoOrigem = origem.CodigoBanco;
    copia->idTipoCodBarOrigem = origem.IdTipoCodBar;
    copia->L_BancoOrigem->Caption = origem.Banco;
    copia->L_TipoCodBarOrigem->Caption = origem.Tipo;
    copia->ShowModal();
}
