#pragma once
// The mode combo of both managers, for every tab: the form of emission and the contingency reason chosen,
// the mode applied remembered, the disabled picks, the change question, the mode reply, the FS-DA
// permission and the EPEC contingency's timer and pending-documents alert.
#include <string>

#include "edoc/ContextoAbaEdoc.h"

class DespachoEdoc;

class ModosEdoc : private AbaEdoc {
public:
    // A mode change the person confirms goes to the action row's table.
    ModosEdoc(IContextoAbaEdoc& contexto, DespachoEdoc& despacho);

    TFormaEmissao formaEmissaoSelecionada() const;
    std::string motivoContingenciaSelecionado() const;
    void carregarMotivosContingencia(const std::string& lista);
    void HabilitarControleContingenciaEPEC(bool Habilitar);
    void TrataIndicadoresContingencia(const TFormaEmissao& Forma_Emissao);
    // The text of a mode-change reply after its first delimiter, in black.
    void validarModo(const std::string& retorno);
    bool permiteContingenciaFSDA(double codigo_empresa);
    // Remembers the combo item as the transport's mode: a question answered No puts the combo back to it.
    void lembrarModoAplicado();
    int indiceModoAplicado() const { return indiceModoAplicado_; }
    void comboModoChange(rtl::TObject* Sender);
    void comboModoCloseUp(rtl::TObject* Sender);
    void comboModoDrawItem(vcl::TWinControl* Control, int Index, vcl::TRect Rect, vcl::TOwnerDrawState State);

private:
    DespachoEdoc& despacho_;
    bool& vPermiteContigenciaFSDA;
    int indiceModoAplicado_ = 0;
    // The change handler puts a disabled pick back before the list closes; the close-up still refuses it.
    bool escolhaDesabilitada_ = false;
};
