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
    Picture = 'erro'
  end
  object Image2: TImage
    Picture = 'logo'
  end
  object Memo1: TMemo
    PopupMenu = PopupMenu1
    Font.Color = clNavy
    ReadOnly = True
  end
  object SpeedButton1: TSpeedButton
    Caption = '&OK'
  end
end
