object F_Erro: TF_Erro
  Width = 420
  Height = 200
  Caption = 'Mensagem'
  Color = clWhite
  PopupMenu = PopupMenu1
  Position = poScreenCenter
  BorderStyle = bsNone
  object PopupMenu1: TPopupMenu
    object Copiarinformaestcnicas1: TMenuItem
      Caption = 'Copiar informações técnicas'
    end
    object Fechar1: TMenuItem
      Caption = 'Fechar'
      ShortCut = 13
    end
  end
  object Image1: TImage
    Left = 8
    Top = 8
    Width = 48
    Height = 48
    Picture = 'erro'
  end
  object Image2: TImage
    Left = 8
    Top = 62
    Width = 48
    Height = 48
    Picture = 'logo'
  end
  object Memo1: TMemo
    Left = 64
    Top = 8
    Width = 349
    Height = 152
    PopupMenu = PopupMenu1
    Font.Color = clNavy
    ReadOnly = True
  end
  object SpeedButton1: TSpeedButton
    Left = 332
    Top = 168
    Width = 80
    Height = 25
    Caption = '&OK'
  end
end
