#include "payables/instructions/SupplierAccount.h"

#include <functional>

#include "frame/C_PesquisaGlobal.h"
#include "frame/U_DURNA.h"
#include "payables/BankRegister.h"
#include "payables/instructions/InstructionForm.h"
#include "payables/instructions/PixKeys.h"
#include "platform/db/DBTables.h"
#include "platform/db/TransactionGuard.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

using namespace vcl;
using rtl::Variant;

namespace {

// When F3 in a code edit clicks its search button.
enum class F3 { Sempre, BotaoHabilitado, BotaoPronto, EditHabilitado };

enum class Saida {
    Silenciosa,        // nothing while the bank is empty
    SilenciosaSempre,  // always, errors of the lookup ignored
    SilenciosaNaoZero, // nothing while the bank is null or 0
    Nenhuma,           // no exit of its own: the search runs DBEdit19's
    Aviso,             // "Banco não encontrado. Verifique!", focus back
    Estrita            // the page's message, abort
};

constexpr const char* kBancoNaoLocalizado = "Banco do Fornecedor não Localizado! Por favor, verifique!";
constexpr const char* kBancoNaoLocalizadoSicredi =
    "Banco do fornecedor não localizado! Por favor, verifique.";
constexpr const char* kBancoNaoEncontrado = "Banco não encontrado. Verifique!";
constexpr const char* kPagadorNaoLocalizado = "Banco não Localizado! Por favor, verifique!";
constexpr const char* kRemessa = "REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL";

bool Aciona(F3 quando, const TControl& botao, const TControl& edit) {
    switch (quando) {
    case F3::Sempre:
        return true;
    case F3::BotaoHabilitado:
        return botao.Enabled();
    case F3::BotaoPronto:
        return botao.Enabled() && botao.Visible();
    case F3::EditHabilitado:
        return edit.Enabled();
    }
    return false;
}

// The receiver's default bank: the instruction's stored one, the supplier's, one active account of the
// supplier's entity.
const std::vector<std::string> kBancoPadrao = {
    "SELECT /*PRG #6018 */ COALESCE((SELECT M.CODIGO_BANCO_FORNECEDOR",
    "                                  FROM DURNA_FIN.TITULO_PAGAR_MODALIDADE M",
    "                                 WHERE M.ID_TITULO_PAGAR_MODALIDADE = :ID_TITULO_PAGAR_MODALIDADE),",
    "                               F.CODIGO_BANCO, C.CODIGO_BANCO) CODIGO_BANCO",
    "  FROM DURNA_FIN.TITULO_PAGAR T",
    "  JOIN DURNA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR",
    "  LEFT JOIN DURNA_FIN.CONTA_CORRENTE_ENTIDADE C ON C.ID_ENTIDADE = F.ID_ENTIDADE AND C.ATIVA = 1",
    " WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"};

} // namespace

struct SupplierAccount::Credito {
    const char* edit;
    const char* botao;
    F3 f3;
    Saida saida;
    const char* mensagem = nullptr;
    bool limpaCompensacao = false; // Banco do Brasil: bank 1 needs no clearing route
    bool painelDDA = false;        // Bradesco DDA: the bar-code fields show for another bank
};

struct SupplierAccount::CodigoBarras {
    const char* edit;
    const char* botao;
    F3 f3;
    const char* rotulo;
    const char* tipo; // the page's bar-code type edit
    bool avisa = false;
    bool sicredi = false;
};

namespace {

using Cred = SupplierAccount::Credito;
const Cred kCreditos[] = {
    {"DBEdit19", "SpeedButton2", F3::Sempre, Saida::SilenciosaSempre},
    {"DBEdit26", "SpeedButton3", F3::Sempre, Saida::Nenhuma},
    {"DBEdit115", "SpeedButton4", F3::Sempre, Saida::SilenciosaSempre, nullptr, false, true},
    {"DBEdit6", "SpeedButton8", F3::Sempre, Saida::SilenciosaNaoZero},
    {"dbeCodBancoForn", "psqBancoBB1", F3::Sempre, Saida::Silenciosa, nullptr, true},
    {"dbeCodBancoFornReal", "psqBancoReal1", F3::BotaoHabilitado, Saida::Silenciosa},
    {"dbeCodBancoFornUnb", "psqBancoUnb1", F3::Sempre, Saida::Silenciosa},
    {"dbeCodBancoFornCtb", "psqBancoCtb1", F3::Sempre, Saida::Silenciosa},
    {"dbeCodBancoFornItau", "psqBancoItau1", F3::Sempre, Saida::Silenciosa},
    {"dbeCodBancoFornSantander", "psqBancoSantander1", F3::Sempre, Saida::Silenciosa},
    {"dbeCodBancoFornBradesco", "psqBancoBradesco", F3::Sempre, Saida::Aviso},
    {"DBEdit156", "SpeedButton29", F3::Sempre, Saida::Estrita, kBancoNaoLocalizado},
    {"edtSofisaBancoFornecedor", "btnSofisaBancoFornecedor", F3::Sempre, Saida::Estrita, kBancoNaoLocalizado},
    {"edtBanrisulBancoFornecedor", "btnBanrisulBancoFornecedor", F3::Sempre, Saida::Estrita,
     kBancoNaoLocalizado},
    {"edtSafraBancoFornecedor", "btnSafraBancoFornecedor", F3::Sempre, Saida::Estrita, kBancoNaoLocalizado},
    {"Edt_CredioBancoFornecedorSicredi", "SpB_CredioBancoFornecedorSicredi", F3::BotaoPronto, Saida::Estrita,
     kBancoNaoLocalizadoSicredi},
};

using B = SupplierAccount::CodigoBarras;
const B kCodigosBarras[] = {
    {"edBanco", "B_Banco_Pagfor", F3::Sempre, "lbbanco", "dbtTipoCodBar"},
    {"DBEdit13", "SpeedButton10", F3::Sempre, "Label21", "dbtTipoCodBarHSBC"},
    {"dbtCodBancoFornBB", "psqBancoBB", F3::EditHabilitado, "lblBancoForn", "dbtTipoCodBarBB"},
    {"dbtCodBancoFornReal", "psqBancoReal", F3::EditHabilitado, "lblBancoFornReal", "dbtTipoCodBarReal"},
    {"dbtCodBancoFornUnb", "psqBancoUnb", F3::EditHabilitado, "lblBancoFornUnb", "dbtTipoCodBarUnb"},
    {"dbtCodBancoFornCtb", "psqBancoCtb", F3::EditHabilitado, "lblBancoFornCtb", "dbtTipoCodBarCtb"},
    {"dbtCodBancoFornItau", "psqBancoItau", F3::EditHabilitado, "lblBancoFornItau", "dbtTipoCodBarItau"},
    {"dbtCodBancoFornSantander", "psqBancoSantander", F3::EditHabilitado, "lblBancoFornSantander",
     "dbtTipoCodBarSantander"},
    {"dbtCodBancoFornBradesco", "psqBancoBradesco1", F3::EditHabilitado, "lblBancoFornBradesco",
     "dbtTipoCodBarBradesco", true},
    {"DBEdtCodBancoFornSicoob", "SpBBancoFornSicoob", F3::Sempre, "LblBancoFornSicoob",
     "DBEdTipoCodBarSicoob"},
    {"edtSofisaBancoFornecedorTT", "btnSofisaBancoTT", F3::Sempre, "LblBancoFornSofisa",
     "edtSofisaTipoCodBarraTT"},
    {"edtBanrisulBancoFornecedorTT", "btnBanrisulBancoTT", F3::Sempre, "LblBancoFornBanrisul",
     "edtBanrisulTipoCodBarraTT"},
    {"edtSafraBancoFornecedorTT", "btnSafraBancoTT", F3::Sempre, "LblBancoFornSafra",
     "edtSafraTipoCodBarraTT"},
    {"DBEdt_CodBancoFornSicredi", "SpB_BancoFornSicredi", F3::BotaoPronto, "LblBancoFornSicredi",
     "DBEd_TipoCodBarSicredi", false, true},
};

const char* const kCadastroBanco[] = {"cadBanco",      "SpeedButton15", "SpeedButton17", "SpeedButton19",
                                      "SpeedButton21", "SpeedButton14", "SpeedButton25"};

// Binds F3 of a code edit to its search button under the member's condition.
void LigaF3(TWinControl& edit, TControl& botao, F3 quando) {
    edit.OnKeyDown = [&edit, &botao, quando](rtl::TObject*, WORD& Key, TShiftState) {
        if (Key == VK_F3 && Aciona(quando, botao, edit))
            botao.Click();
    };
}

} // namespace

SupplierAccount::SupplierAccount(IInstructionForm& form) : form_(form) {
    for (const Credito& m : kCreditos) {
        auto& edit = form.Control<TWinControl>(m.edit);
        auto& botao = form.Control<TSpeedButton>(m.botao);
        LigaF3(edit, botao, m.f3);
        if (m.saida != Saida::Nenhuma) {
            edit.OnExit = [this, &m](rtl::TObject*) { CreditoExit(m); };
            form.Register(std::string(m.edit) + "Exit", [this, &m] { CreditoExit(m); });
        }
        botao.OnClick = [this, &m, &edit](rtl::TObject*) {
            PesquisaBanco(edit, "", "CODIGO_BANCO_FORNECEDOR", [this, &m] {
                if (m.saida != Saida::Nenhuma)
                    CreditoExit(m);
                else if (!form_.Control<TDBEdit>("DBEdit19").Text().empty())
                    CreditoExit(kCreditos[0]);
            });
        };
    }
    for (const CodigoBarras& m : kCodigosBarras) {
        auto& edit = form.Control<TWinControl>(m.edit);
        auto& botao = form.Control<TSpeedButton>(m.botao);
        LigaF3(edit, botao, m.f3);
        edit.OnExit = [this, &m](rtl::TObject*) { CodigoBarrasExit(m); };
        form.Register(std::string(m.edit) + "Exit", [this, &m] { CodigoBarrasExit(m); });
        botao.OnClick = [this, &m, &edit](rtl::TObject*) {
            PesquisaBanco(edit, "", "CODIGO_BANCO_FORNECEDOR", [this, &m] { CodigoBarrasExit(m); });
        };
    }
    form.Control<TDBEdit>("DBEdit2").OnExit = [this](rtl::TObject* s) { DBEdit2Exit(s); };
    form.Control<TDBEdit>("DBEdit2").OnKeyDown = [this](rtl::TObject* s, WORD& k, TShiftState sh) {
        DBEdit2KeyDown(s, k, sh);
    };
    form.Control<TSpeedButton>("SpeedButton6").OnClick = [this](rtl::TObject* s) { SpeedButton6Click(s); };
    for (const char* nome :
         {"DBEdit32", "edtSofisaFavorecido", "edtBanrisulFavorecido", "edtSafraFavorecido"})
        form.Control<TWinControl>(nome).OnExit = [this](rtl::TObject* s) { DBEdit32Exit(s); };
    form.Control<TWinControl>("DBEdit4").OnExit = [this](rtl::TObject* s) { DBEdit4Exit(s); };
    form.Control<TWinControl>("EdtSicrediFavorecido").OnExit = [this](rtl::TObject* s) {
        EdtSicrediFavorecidoExit(s);
    };
    for (const char* nome : kCadastroBanco)
        form.Control<TSpeedButton>(nome).OnClick = [this](rtl::TObject* s) { cadBancoClick(s); };
    form.Control<TSpeedButton>("B_AtualizaCadForn").OnClick = [this](rtl::TObject* s) {
        B_AtualizaCadFornClick(s);
    };
}

Variant SupplierAccount::Campo(const std::string& nome) const {
    return form_.Record()->FieldByName(nome)->Value();
}

void SupplierAccount::Atribui(const std::string& nome, const Variant& valor) {
    form_.Record()->FieldByName(nome)->SetValue(valor);
}

// The name of the receiver's (or slip's) bank; Null when no bank has the code.
std::string SupplierAccount::NomeBanco() const {
    return BuscaValor("DURNA_FIN.BANCO", "NOME", "CODIGO_BANCO", "", Campo("CODIGO_BANCO_FORNECEDOR"))
        .AsString();
}

void SupplierAccount::PesquisaBanco(TWinControl& edit, const std::string& condicao, const std::string& coluna,
                                    const std::function<void()>& saida) {
    if (edit.CanFocus())
        edit.SetFocus();
    F_PesquisaGlobal->Query->SQL().SetText("SELECT /*PRG #6018 */ NOME \"Nome\", CODIGO_BANCO \"Código\"\n"
                                           "  FROM DURNA_FIN.BANCO\n WHERE " +
                                           (condicao.empty() ? std::string() : condicao + " AND ") +
                                           "NOME LIKE :WordSearch");
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const Variant codigo = F_PesquisaGlobal->Open();
    if (codigo.IsNull())
        return;
    Atribui(coluna, codigo.AsFloat());
    saida();
}

void SupplierAccount::CreditoExit(const Credito& m) {
    if (!form_.Record())
        return;
    const Variant banco = Campo("CODIGO_BANCO_FORNECEDOR");
    switch (m.saida) {
    case Saida::Nenhuma:
        return;
    case Saida::Silenciosa:
        if (banco.AsString().empty())
            return;
        Atribui("BANCO_CREDITO", NomeBanco());
        break;
    case Saida::SilenciosaNaoZero:
        if (banco.AsFloat(0) == 0)
            return;
        Atribui("BANCO_CREDITO", NomeBanco());
        break;
    case Saida::SilenciosaSempre:
        try {
            Atribui("BANCO_CREDITO", NomeBanco());
        } catch (const rtl::Exception&) {
            // This page's name is only shown; a failed lookup leaves it as it was.
        }
        break;
    case Saida::Aviso:
        if (banco.AsString().empty()) {
            Atribui("BANCO_CREDITO", Variant());
            return;
        }
        Atribui("BANCO_CREDITO", NomeBanco());
        if (Campo("BANCO_CREDITO").AsString().empty()) {
            MessageDlg(kBancoNaoEncontrado, mtError, {mbOK});
            auto& edit = form_.Control<TWinControl>(m.edit);
            if (edit.CanFocus())
                edit.SetFocus();
        }
        return;
    case Saida::Estrita: {
        if (rtl::Trim(form_.Control<TCustomEdit>(m.edit).Text()).empty())
            return;
        const Variant nome =
            BuscaValor("DURNA_FIN.BANCO", "NOME", "CODIGO_BANCO", "", Campo("CODIGO_BANCO_FORNECEDOR"));
        if (nome.IsNull()) {
            MessageDlg(m.mensagem, mtError, {mbOK});
            Atribui("BANCO_CREDITO", Variant());
            rtl::Abort();
        }
        Atribui("BANCO_CREDITO", nome.AsString());
        return;
    }
    }
    if (m.limpaCompensacao && banco.AsFloat(0) == 1)
        Atribui("CODIGO_COMPENSACAO", Variant());
    if (m.painelDDA)
        form_.Control<TControl>("Panel14").Visible =
            !Campo("CODIGO_BANCO_FORNECEDOR").IsNull() && Campo("CODIGO_BANCO_FORNECEDOR").AsFloat(0) != 237;
}

void SupplierAccount::CodigoBarrasExit(const CodigoBarras& m) {
    if (!form_.Record())
        return;
    // 1. The bank's name beside the code.
    auto& rotulo = form_.Control<TLabel>(m.rotulo);
    rotulo.Caption = NomeBanco();
    const std::string banco = Campo("CODIGO_BANCO_FORNECEDOR").AsString();
    auto& edit = form_.Control<TCustomEdit>(m.edit);
    if (m.avisa && rotulo.Caption().empty() && !banco.empty()) {
        MessageDlg(kBancoNaoEncontrado, mtError, {mbOK});
        if (edit.CanFocus())
            edit.SetFocus();
    }
    // 2. A bank left unchanged keeps the type already chosen.
    const double codigo = Campo("CODIGO_BANCO_FORNECEDOR").AsFloat(0);
    const bool novoBanco = !rtl::Trim(edit.Text()).empty() && codigo != form_.ShownSupplierBank();
    if (!novoBanco && !Campo("ID_TIPO_CODBAR").AsString().empty()) {
        TipoExit(m);
        return;
    }
    // 3-4. The bank's default bar-code type.
    const Variant padrao = BuscaValor("DURNA_FIN.TIPO_CODBAR", "ID_TIPO_CODBAR", "CODIGO_BANCO",
                                      "CODIGO_BARRA_PADRAO = 1", Campo("CODIGO_BANCO_FORNECEDOR"));
    form_.ShownSupplierBank() = codigo;
    if (padrao.AsFloat(0) > 0) {
        Atribui("ID_TIPO_CODBAR", padrao);
    } else if (m.sicredi) {
        auto* tipo = dynamic_cast<TCustomEdit*>(form_.Find(m.tipo));
        auto* descricao = dynamic_cast<TLabel*>(form_.Find("LblTipoCodigoBarraSicredi"));
        if (tipo && descricao && !tipo->Text().empty() && !descricao->Caption().empty()) {
            Atribui("ID_TIPO_CODBAR", Variant());
            descricao->Caption = "";
            form_.Run("CarregaCamposBoleto");
        }
    }
    // 5.
    TipoExit(m);
}

// The page's bar-code type edit shows the type and prepares the slip fields when it is left.
void SupplierAccount::TipoExit(const CodigoBarras& m) {
    if (auto* tipo = dynamic_cast<TWinControl*>(form_.Find(m.tipo)); tipo && tipo->OnExit)
        tipo->OnExit(tipo);
}

void SupplierAccount::DBEdit2KeyDown(rtl::TObject*, WORD& Key, TShiftState) {
    if (Key == VK_F3)
        form_.Control<TSpeedButton>("SpeedButton6").Click();
}

void SupplierAccount::SpeedButton6Click(rtl::TObject*) {
    PesquisaBanco(form_.Control<TDBEdit>("DBEdit2"), "REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL",
                  "CODIGO_BANCO_MODALIDADE", [this] { DBEdit2Exit(&form_.Control<TDBEdit>("DBEdit2")); });
}

void SupplierAccount::DBEdit2Exit(rtl::TObject*) {
    db::TDataSet* t = form_.Record();
    if (!t)
        return;
    const Variant pagador = Campo("CODIGO_BANCO_MODALIDADE");
    if (pagador.AsFloat(0) != 0) {
        // 1. The receiver's default bank, written only where the row has none, so that a bank the user
        // typed on a page stays.
        if (t->State() == db::dsEdit || t->State() == db::dsInsert) {
            auto q = NewQuery(kBancoPadrao);
            q->ParamByName("ID_TITULO_PAGAR_MODALIDADE").SetValue(Campo("ID_TITULO_PAGAR_MODALIDADE"));
            q->ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(Campo("SEQUENCIAL_TITULO_PAGAR"));
            q->Open();
            if (!q->IsEmpty()) {
                db::TField* f = t->FieldByName("CODIGO_BANCO_FORNECEDOR");
                if (f->IsNull() && !f->ReadOnly())
                    f->SetValue(q->FieldByName("CODIGO_BANCO")->Value());
                Atribui("BANCO_CREDITO", NomeBanco());
            }
        }
        // 2-3. The paying bank's name and layout; a bank without remittance is no paying bank.
        Atribui("BANCO_MODALIDADE", BuscaValor("DURNA_FIN.BANCO", "NOME", "CODIGO_BANCO", kRemessa, pagador));
        form_.Layout() =
            BuscaValor("DURNA_FIN.BANCO", "LEIAUTE_PAGFOR", "CODIGO_BANCO", kRemessa, pagador).AsString();
        if (rtl::Trim(form_.Layout()).empty()) {
            MessageDlg(kPagadorNaoLocalizado, mtError, {mbOK});
            for (int i = 0; i < form_.Control<TPageControl>("PageControl1").PageCount(); ++i)
                form_.Control<TPageControl>("PageControl1").Pages(i)->TabVisible = false;
            rtl::Abort();
        }
    }
    form_.ShowBankPage();
}

void SupplierAccount::FavorecidoExit() {
    if (form_.Record() && !Campo("RAZAO_SOCIAL_FAVORECIDO").AsString().empty())
        Atribui("TIPO_PESSOA_FAVORECIDO", "F");
}

void SupplierAccount::DBEdit32Exit(rtl::TObject*) {
    FavorecidoExit();
}

void SupplierAccount::DBEdit4Exit(rtl::TObject*) {
    FavorecidoExit();
}

void SupplierAccount::EdtSicrediFavorecidoExit(rtl::TObject*) {
    FavorecidoExit();
}

void SupplierAccount::cadBancoClick(rtl::TObject*) {
    AbreCadastroBanco();
}

void SupplierAccount::B_AtualizaCadFornClick(rtl::TObject*) {
    // The update redirects the supplier's future payments: only for a user granted it.
    if (!TemPermissao(supplier_account::kAcao, supplier_account::kForm)) {
        MessageDlg("Usuário sem permissão para atualizar o cadastro do fornecedor!", mtWarning, {mbOK});
        rtl::Abort();
    }
    if (MessageDlg("Confirma a atualização dos dados referente \r a banco, agência e conta-corrente no "
                   "cadastro do fornecedor?",
                   mtInformation, mbYesNo) != mrYes)
        return;
    try {
        const int pagador = static_cast<int>(Campo("CODIGO_BANCO_MODALIDADE").AsInteger(0));
        const std::string modalidade = Campo("MODALIDADE_PAGAMENTO").AsString();
        const bool bancoPix = pagador == 341 || pagador == 237 || pagador == 41 || pagador == 637;
        if (!bancoPix || (modalidade != "45" && modalidade != "47"))
            AtualizaContaFornecedor();
        else
            AtualizaChavePix();
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const rtl::Exception& E) {
        MessageDlg("Não foi possível atualizar os dados no cad. do fornecedor! (" + E.Message + ")",
                   mtWarning, {mbOK});
        rtl::Abort();
    }
}

namespace {

// The supplier's columns as they stand, for the log; raises when the title's supplier is not registered.
std::vector<std::string> ValoresFornecedor(const Variant& fornecedor,
                                           const std::vector<std::string>& colunas) {
    std::string lista;
    for (const auto& c : colunas)
        lista += (lista.empty() ? "" : ", ") + c;
    auto q = NewQuery({"SELECT /*PRG #6018 */ " + lista + " FROM DURNA_MAT.FORNECEDOR",
                       " WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"});
    q->ParamByName("CODIGO_FORNECEDOR").SetValue(fornecedor);
    q->Open();
    if (q->IsEmpty())
        throw rtl::Exception("Fornecedor " + fornecedor.AsString() + " não cadastrado");
    std::vector<std::string> v;
    for (const auto& c : colunas)
        v.push_back(q->FieldByName(c)->AsString());
    return v;
}

// The update and its log row in one transaction; the log keeps the old and the new values.
void GravaComLog(const std::string& update, const std::vector<std::pair<std::string, Variant>>& params,
                 const std::string& acao, const std::string& observacao) {
    db::TransactionGuard tx(*db::Session->OpenDatabase("Data_Base"));
    auto u = NewQuery({update});
    for (const auto& [nome, valor] : params)
        u->ParamByName(nome).SetValue(valor);
    u->ExecSQL();
    auto log =
        NewQuery({"INSERT /*PRG #6018 */ INTO DURNA.LOG_DURNA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)",
                  " VALUES (USER, SYSDATE, :FORM, :ACTION, :OBSERVACAO)"});
    log->ParamByName("FORM").SetAsString(supplier_account::kForm);
    log->ParamByName("ACTION").SetAsString(acao);
    log->ParamByName("OBSERVACAO").SetAsString(observacao);
    log->ExecSQL();
    tx.Commit();
}

std::string Mudancas(const std::vector<std::string>& nomes, const std::vector<std::string>& antes,
                     const std::vector<std::string>& depois) {
    std::string s;
    for (size_t i = 0; i < nomes.size(); ++i)
        s += (s.empty() ? "" : "; ") + nomes[i] + ": " + antes[i] + " -> " + depois[i];
    return s;
}

} // namespace

void SupplierAccount::AtualizaContaFornecedor() {
    const Variant fornecedor = form_.TitleRow()->FieldByName("CODIGO_FORNECEDOR")->Value();
    const std::vector<std::string> colunas = {"CODIGO_BANCO", "CODIGO_AGENCIA", "DIGITO_AGENCIA",
                                              "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_CORRENTE"};
    const std::vector<std::string> daInstrucao = {"CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR",
                                                  "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR",
                                                  "DIGITO_CONTA_FORNECEDOR"};
    std::vector<std::string> novos;
    for (const auto& c : daInstrucao)
        novos.push_back(Campo(c).AsString());
    try {
        const auto antigos = ValoresFornecedor(fornecedor, colunas);
        const auto numero = [this](const char* c) {
            const Variant v = Campo(c);
            return v.AsString().empty() ? Variant() : Variant(v.AsFloat());
        };
        GravaComLog("UPDATE /*PRG #6018 */ DURNA_MAT.FORNECEDOR SET CODIGO_BANCO = :CODIGO_BANCO,"
                    " CODIGO_AGENCIA = :CODIGO_AGENCIA, DIGITO_AGENCIA = :DIGITO_AGENCIA,"
                    " CONTA_CORRENTE_FORNECEDOR = :CONTA_CORRENTE, DIGITO_CONTA_CORRENTE = :DIGITO_CONTA"
                    " WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR",
                    {{"CODIGO_BANCO", numero("CODIGO_BANCO_FORNECEDOR")},
                     {"CODIGO_AGENCIA", numero("CODIGO_AGENCIA_FORNECEDOR")},
                     {"DIGITO_AGENCIA", Variant(novos[2])},
                     {"CONTA_CORRENTE", numero("CONTA_CORRENTE_FORNECEDOR")},
                     {"DIGITO_CONTA", Variant(novos[4])},
                     {"CODIGO_FORNECEDOR", Variant(fornecedor.AsFloat())}},
                    "ATUALIZA CONTA FORNECEDOR",
                    "Fornecedor " + fornecedor.AsString() + ": " + Mudancas(colunas, antigos, novos));
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const rtl::Exception& E) {
        Application->MessageBox("Erro ao atualizar os dados do fornecedor. (" + E.Message + ")", "");
        return;
    }
    MessageDlg("Dados atualizados!", mtWarning, {mbOK});
}

void SupplierAccount::AtualizaChavePix() {
    // The key as the key exit checks and writes it.
    const TChavePix chave =
        VerificaChavePix(TipoChavePixDoCodigo(Campo("TIPO_CHAVE").AsString()), Campo("CHAVE_PIX").AsString());
    if (!chave.Mensagem.empty()) {
        MessageDlg(chave.Mensagem, mtError, {mbOK});
        throw rtl::Exception(chave.Mensagem.substr(0, chave.Mensagem.find('\r')));
    }
    if (chave.Chave != Campo("CHAVE_PIX").AsString())
        Atribui("CHAVE_PIX", chave.Chave);
    const Variant fornecedor = form_.TitleRow()->FieldByName("CODIGO_FORNECEDOR")->Value();
    const std::vector<std::string> colunas = {"TIPO_CHAVE", "CHAVE_PIX"};
    const std::vector<std::string> novos = {Campo("TIPO_CHAVE").AsString(), chave.Chave};
    try {
        const auto antigos = ValoresFornecedor(fornecedor, colunas);
        GravaComLog(
            "UPDATE /*PRG #6018 */ DURNA_MAT.FORNECEDOR SET TIPO_CHAVE = :TIPO_CHAVE, CHAVE_PIX = :CHAVE_PIX"
            " WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR",
            {{"TIPO_CHAVE", Variant(novos[0])},
             {"CHAVE_PIX", Variant(novos[1])},
             {"CODIGO_FORNECEDOR", Variant(fornecedor.AsFloat())}},
            "ATUALIZA CHAVE PIX FORNECEDOR",
            "Fornecedor " + fornecedor.AsString() + ": " + Mudancas(colunas, antigos, novos));
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const rtl::Exception& E) {
        Application->MessageBox("Erro ao atualizar os dados do fornecedor. (" + E.Message + ")", "");
    }
}
