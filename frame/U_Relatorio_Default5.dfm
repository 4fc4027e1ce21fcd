inherited F_Relatorio_Default5: TF_Relatorio_Default5
  inherited QRBand4: TQRBand
    inherited QRLabel4: TQRLabel
      Caption = ' DURNA - Sistemas Corporativos'
    end
  end
end
