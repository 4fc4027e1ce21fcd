inherited F_Consulta_Divergencia_Baixar: TF_Consulta_Divergencia_Baixar
  Width = 420
  Height = 200
  Caption = 'Informe uma Justificativa...'
  PopupMenu = PopupMenu1
  object PopupMenu1: TPopupMenu
    object Cancela1: TMenuItem
      Caption = '&Cancela'
      ShortCut = 27
      Visible = False
    end
  end
  object Memo1: TMemo
    Top = 44
    Width = 420
    Height = 156
    Align = alClient
    MaxLength = 250
    ScrollBars = ssVertical
  end
end
