inherited F_Single_Form5: TF_Single_Form5
  PopupMenu = PopupMenu3
  KeyPreview = True
  BorderStyle = bsSizeable
  object PopupMenu3: TPopupMenu
    object Sair1: TMenuItem
      Caption = '&Sair'
      ShortCut = 27
    end
  end
  inherited Panel_ToolBar: TPanel
    inherited Panel_TopToolBar: TPanel
      inherited ToolBar1: TToolBar
        object B_Sair: TSpeedButton
          Width = 60
          Caption = '&Sair'
          Hint = 'Fechar a tela'
          ShowHint = True
        end
      end
    end
  end
end
