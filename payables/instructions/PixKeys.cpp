/*
 * Checks PIX keys, brings them to one written form and ties that check to four pairs of key-type
 * group and key memo on the form. VerificaChavePix and AceitaTeclaChavePix work on plain values
 * and show no message, so they can be called without the form. The constructor hangs shared
 * handlers on each pair: a type change sets the length limit, a key press is filtered, and the
 * exit verifies the whole key. A refused key ends in a message and an abort, which stops the exit
 * or the caller that asked for the check.
 */
#include "payables/instructions/PixKeys.h"

#include <algorithm>
#include <cctype>

#include "frame/U_DURNA_Controles.h"
#include "frame/U_Funcoes.h"
#include "payables/instructions/InstructionForm.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

constexpr const char* kFavor = "\r\nFavor verificar.";
constexpr const char* kEmail = "O padrão do Tipo Chave E-mail está incorreto";
constexpr const char* kTamanho = "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!";
constexpr const char* kDigitos = "Tipo Chave CPF/CNPJ com dígito verificador inválido!";
constexpr const char* kTelefone = "O padrão do Tipo Chave Telefone está incorreto (+55, DDD e número)";
constexpr const char* kAleatoria = "O padrão do Tipo Chave Aleatória está incorreto";

bool Digito(char c) {
    return c >= '0' && c <= '9';
}

// 8-4-4-4-12 hexadecimal digits, as the scheme hands random keys out.
bool Uuid(const std::string& s) {
    // 32 hexadecimal digits and 4 hyphens make 36 characters, so the loop below can test fixed
    // positions.
    if (s.size() != 36)
        return false;
    for (size_t i = 0; i < s.size(); ++i) {
        const bool traco = i == 8 || i == 13 || i == 18 || i == 23;
        // The cast matters: isxdigit is undefined for the negative values a plain char may hold
        // with accented text.
        if (traco ? s[i] != '-' : !std::isxdigit(static_cast<unsigned char>(s[i])))
            return false;
    }
    return true;
}

std::string Recusa(const char* linha) {
    return std::string(linha) + kFavor;
}

} // namespace

int TipoChavePixDoCodigo(const std::string& codigo) {
    // The code is the item index plus one behind a zero: tcpCpfCnpj is 2, so "03" matches it. An
    // empty code or one without the zero matches nothing.
    for (int t = tcpTelefone; t <= tcpDadosBancarios; ++t)
        if (codigo == "0" + std::to_string(t + 1))
            return t;
    return tcpNenhum;
}

int LimiteChavePix(int tipo) {
    switch (tipo) {
    case tcpTelefone:
    case tcpCpfCnpj:
        // Both types fit exactly: "+55" with eleven digits is 14 characters, and so is a CNPJ
        // without its mask.
        return 14;
    case tcpEmail:
        return 77;
    default:
        return 40;
    }
}

// Returns either a message with the key as it came, or an empty message with the key to store. The
// trimmed copy is what gets checked; a blank key or a type without a rule returns the original
// text, spaces included.
TChavePix VerificaChavePix(int tipo, const std::string& chave) {
    const std::string t = rtl::Trim(chave);
    if (t.empty())
        return {"", chave};
    switch (tipo) {
    case tcpEmail:
        if (t.find('@') == std::string::npos)
            return {Recusa(kEmail), chave};
        return {"", rtl::LowerCase(t)};
    case tcpCpfCnpj: {
        // Pasted text loses its mask as typed text never had one.
        std::string k;
        for (char c : t)
            if (c != '.' && c != '/' && c != '-' && c != ' ')
                k += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // The length is measured after the mask is gone: 12.345.678/0001-95 has 18 characters as
        // typed and 14 here. It also decides which digit check runs next.
        if (k.size() != 11 && k.size() != 14)
            return {Recusa(kTamanho), chave};
        if (!(k.size() == 11 ? ValidaCPF(k) : ValidaCNPJ(k)))
            return {Recusa(kDigitos), chave};
        return {"", k};
    }
    case tcpTelefone: {
        // The country prefix is dropped before counting, so "+55 (11) 91234-5678" leaves
        // 11912345678, eleven digits, and returns as +5511912345678. Without the plus sign the 55
        // counts as digits, and 5511912345678 is refused for having 13.
        std::string numero = t.rfind("+55", 0) == 0 ? t.substr(3) : t;
        std::erase_if(numero, [](char c) { return c == ' ' || c == '(' || c == ')' || c == '-'; });
        if (!std::all_of(numero.begin(), numero.end(), Digito) || numero.size() < 10 || numero.size() > 11)
            return {Recusa(kTelefone), chave};
        return {"", "+55" + numero};
    }
    case tcpAleatoria:
        if (!Uuid(t))
            return {Recusa(kAleatoria), chave};
        return {"", t};
    default:
        return {"", chave};
    }
}

bool AceitaTeclaChavePix(int tipo, std::string& texto, char32_t& tecla) {
    if (tipo == tcpTelefone || tipo == tcpCpfCnpj) {
        const bool digito = tecla >= U'0' && tecla <= U'9';
        // An alphanumeric CNPJ carries letters in its first twelve places.
        const bool letra =
            tipo == tcpCpfCnpj && ((tecla >= U'A' && tecla <= U'Z') || (tecla >= U'a' && tecla <= U'z'));
        // The letter is changed in the caller's key itself, so the memo receives the capital
        // without a second pass.
        if (letra && tecla >= U'a')
            tecla = tecla - U'a' + U'A';
        // Character 8 is the backspace, which has to get through or the user could not correct the
        // key.
        if (!digito && !letra && tecla != 8)
            tecla = 0;
    }
    // With "1" already in the memo, the next key press turns it into "+551".
    if (tipo == tcpTelefone && texto.size() == 1 && Digito(texto[0]))
        texto = "+55" + texto;
    return tecla != 0;
}

// ---- the form's blocks

struct PixKeys::Bloco {
    const char* tipo;
    const char* chave;
    bool limpaAoTrocar; // Itaú empties the key when its type changes
};

PixKeys::PixKeys(IInstructionForm& form) : form_(form) {
    // Static because the handlers below keep references to these rows, which must outlive the
    // constructor.
    static const Bloco blocos[] = {
        {"cxTipoChave", "memoChave", true},
        {"cxDBRG_tipo_chave_pix", "DBM_chave_pix", false},
        {"ckb_Sofisa_tipo_chave_pix", "edt_Sofisa_chave_pix", false},
        {"ckb_Banrisul_tipo_chave_pix", "edt_Banrisul_chave_pix", false},
    };
    for (const Bloco& b : blocos) {
        auto& grupo = form.Control<TDBRadioGroup>(b.tipo);
        auto& memo = form.Control<TDBMemo>(b.chave);
        memo.OnExit = [this, &b](rtl::TObject*) { ChaveExit(b); };
        memo.OnKeyPress = [this, &b](rtl::TObject*, char32_t& k) { ChaveKeyPress(b, k); };
        grupo.OnClick = [this, &b](rtl::TObject*) { TipoChaveChange(b); };
    }
    auto& banrisul = form.Control<TDBRadioGroup>("ckb_Banrisul_tipo_chave_pix");
    // The handler set in the loop is copied first, so the new one can run it and then lock or open
    // the account edits.
    const TNotifyEvent mudanca = banrisul.OnClick;
    banrisul.OnClick = [this, mudanca](rtl::TObject* s) {
        mudanca(s);
        ckb_Banrisul_tipo_chave_pixClick(s);
    };
    form.Register("ValidaChavePix", [this] { DBM_chave_pixExit(nullptr); });
}

void PixKeys::memoChaveExit(rtl::TObject*) {
    // ChaveExit uses the block only while it runs, so a temporary is enough here, unlike in the
    // constructor's handlers.
    ChaveExit({"cxTipoChave", "memoChave", true});
}

void PixKeys::DBM_chave_pixExit(rtl::TObject*) {
    ChaveExit({"cxDBRG_tipo_chave_pix", "DBM_chave_pix", false});
}

void PixKeys::edt_Sofisa_chave_pixExit(rtl::TObject*) {
    ChaveExit({"ckb_Sofisa_tipo_chave_pix", "edt_Sofisa_chave_pix", false});
}

void PixKeys::edt_Banrisul_chave_pixExit(rtl::TObject*) {
    ChaveExit({"ckb_Banrisul_tipo_chave_pix", "edt_Banrisul_chave_pix", false});
}

// Every block is bound to TIPO_CHAVE and CHAVE_PIX, so the row's key is checked whichever page shows.
void PixKeys::ChaveExit(const Bloco& b) {
    auto& grupo = form_.Control<TDBRadioGroup>(b.tipo);
    auto& memo = form_.Control<TDBMemo>(b.chave);
    db::TDataSet* t = form_.Record();
    const bool editando = t && (t->State() == db::dsEdit || t->State() == db::dsInsert);
    const std::string chave = memo.Text();
    const TChavePix r = VerificaChavePix(grupo.ItemIndex(), chave);
    if (!r.Mensagem.empty()) {
        MessageDlg(r.Mensagem, mtError, {mbOK});
        rtl::Abort();
    }
    // A key already in its final form is not written again, so a mere exit does not touch the
    // record.
    if (r.Chave == chave)
        return;
    // During an edit the record's field takes the key; otherwise only the memo's text changes and
    // the record stays out of edit mode.
    if (editando)
        t->FieldByName("CHAVE_PIX")->SetAsString(r.Chave);
    else
        memo.Text = r.Chave;
}

void PixKeys::ChaveKeyPress(const Bloco& b, char32_t& Key) {
    auto& memo = form_.Control<TDBMemo>(b.chave);
    std::string texto = memo.Text();
    const bool aceita = AceitaTeclaChavePix(form_.Control<TDBRadioGroup>(b.tipo).ItemIndex(), texto, Key);
    if (texto != memo.Text())
        memo.Text = texto;
    if (!aceita)
        Key = 0;
}

void PixKeys::TipoChaveChange(const Bloco& b) {
    auto& memo = form_.Control<TDBMemo>(b.chave);
    memo.MaxLength = LimiteChavePix(form_.Control<TDBRadioGroup>(b.tipo).ItemIndex());
    if (b.limpaAoTrocar)
        memo.Text = "";
}

void PixKeys::ckb_Banrisul_tipo_chave_pixClick(rtl::TObject*) {
    auto& grupo = form_.Control<TDBRadioGroup>("ckb_Banrisul_tipo_chave_pix");
    const int tipo = grupo.ItemIndex();
    // The account edits open when the group is disabled, when no type is chosen (index -1) or when
    // bank details are the type. Types 0 to 3 lock them, since the key then names the account.
    const bool editavel = !grupo.Enabled() || tipo == tcpDadosBancarios || tipo < 0;
    for (const char* nome :
         {"edtBanrisulAgenciaFornecedor", "edtBanrisulBancoFornecedor", "edtBanrisulDigitoAgenciaFornecedor",
          "edtBanrisulContaCorrenteFornecedor", "edtBanrisulDigitoContaCorrenteFornecedor"})
        HabilitaControle(&form_.Control<TControl>(nome), editavel);
    form_.Control<TControl>("btnBanrisulBancoFornecedor").Enabled = editavel;
}
