inherited F_Single_Form: TF_Single_Form
  PopupMenu = PopupMenu3
  KeyPreview = True
  BorderStyle = bsSizeable
  object PopupMenu3: TPopupMenu
    object Sair1: TMenuItem
      Caption = '&Salir'
      ShortCut = 27
    end
  end
  inherited Panel_ToolBar: TPanel
    inherited Panel_TopToolBar: TPanel
      inherited ToolBar1: TToolBar
        object B_Sair: TSpeedButton
          Width = 60
          Caption = '&Sair'
          Hint = 'Cerra la pantalla'
          ShowHint = True
        end
      end
    end
  end
end
